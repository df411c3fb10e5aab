// What the player sees of a path while drawing it: its lines, its blast and the damage it would do.
#pragma once

#include "board/play.h"
#include "engine/text.h"

namespace zubbly {

class BoardHost;

class PathPreview {
 public:
  PathPreview(Play play, BoardHost& host) : play_(play), host_(host) {}

  // Brings the lines and the power bar in step with `turn.path`.
  void updatePathLine();
  void updateBlastPreview();
  void clear();

  // Once a frame: the shade over a previewed blast pulses.
  void drawBlastShades(Millis now);

 private:
  void addLine(Cell from, Cell to);
  void updateFatDamage();

  Play play_;
  BoardHost& host_;
  std::vector<Sprite*> pathLines_;
  Handle<BitmapText> fatDamageText_;
};

}  // namespace zubbly
