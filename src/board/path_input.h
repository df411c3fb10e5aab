// Turns the player's finger into a path, and hands it over when the finger lifts.
#pragma once

#include <vector>

#include "board/play.h"
#include "engine/touch.h"

namespace zubbly {

class PathPreview;
class PathResolver;
class PowerSprites;

class PathInput {
 public:
  PathInput(Play play, PathPreview& preview, PathResolver& resolver, PowerSprites& powerSprites)
      : play_(play), preview_(preview), resolver_(resolver), powerSprites_(powerSprites) {}
  ~PathInput();

  Action onRejected;

  void onScreenTouch(const Touch& touch);
  // Lets go of the path being drawn, if there is one.
  void dropPath();

 private:
  void onTileTouch(TouchPhase phase, Cell cell);
  void beginDrag(Cell cell);
  void dragOver(Cell cell);
  void endDrag();

  void append(Cell cell);
  void shortenTo(std::size_t length);
  void playSelectSound(bool quiet);
  bool isPathIntact() const;

  Play play_;
  PathPreview& preview_;
  PathResolver& resolver_;
  PowerSprites& powerSprites_;
  std::vector<int> revisions_;  // of the path's tiles, as they joined
};

}  // namespace zubbly
