// The aura and sparkles that show the hero's charged power level.
#pragma once

#include "board/play.h"

namespace zubbly {

class PowerSprites {
 public:
  explicit PowerSprites(Play play) : play_(play) {}

  // Builds them anew for the present power level, which may be none.
  void showPowerSparkle();
  // Keeps them on a hero who is walking or has teleported.
  void follow(Vec2 hero);
  void hide();

 private:
  Play play_;
  Handle<Sprite> heroPowerAura_;
  Handle<Sprite> heroPowerSparkle_;
  Handle<Sprite> heroPowerOverlay_;
};

}  // namespace zubbly
