// The turns of the aliens that change places between moves: fat aliens, the boss and ice aliens.
#pragma once

#include "board/play.h"

namespace zubbly {

class Floor;

// None of them stirs before the first move.
class SpecialAliens {
 public:
  SpecialAliens(Play play, Floor& floor) : play_(play), floor_(floor) {}

  void moveFatAliens();
  void moveBoss();
  void moveIceAliens();

 private:
  void startFatSwap(Tile& fat, Tile& partner);
  void exchangeFat(Tile& fat, Tile& partner);
  void startBossJump(Tile& boss, Tile& slot);
  void landBoss(Tile& boss, Tile& slot);
  void skate(Tile& iceAlien, Tile& partner);

  Play play_;
  Floor& floor_;
  Task bossMoveTimer_;  // runs for as long as a jump does
  int heroIndexAtIceCheck_ = -1;
};

}  // namespace zubbly
