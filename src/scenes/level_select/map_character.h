// The hero who stands on the next level of the map.
#pragma once

#include "engine/random.h"
#include "engine/sprite.h"

namespace zubbly {

class MapCharacter : public Sprite {
 public:
  // Hidden until he appears.
  MapCharacter(Engine& engine, const SheetRef& nodeSheet);

  void appear();
  // When the level info panel has been closed.
  void comeBack();
  void stopWaving() { waveTimer_.cancel(); }
  // Dives into his node, and is hidden.
  void enterLevel(Action onGone);

 private:
  void popUp();
  void onAppearEnded();
  void waveAfter(DelayRange range);
  void playWave();

  Task waveTimer_;
  Task popUpTimer_;
};

}  // namespace zubbly
