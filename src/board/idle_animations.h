// Keeps the board alive between moves: now and then an alien or the hero fidgets.
#pragma once

#include "board/play.h"

namespace zubbly {

class IdleAnimations {
 public:
  IdleAnimations(Play play, Random& cosmeticRandom) : play_(play), random_(cosmeticRandom) {}

  void start();

 private:
  void playAlienIdle();
  void fidget(const Tile& tile);
  void playHeroIdle();

  Play play_;
  Random& random_;
};

}  // namespace zubbly
