// Fires power attacks and line combos across the board.
#pragma once

#include "board/play.h"
#include "board/rules/blast_rules.h"

namespace zubbly {

class BoardHost;
class Eating;
class Floor;
class Scorekeeper;

// Both kinds spread from the end of the path in `turn.path`, which has been eaten already.
class Blasts {
 public:
  Blasts(Play play, BoardHost& host, Scorekeeper& scorekeeper, Floor& floor, Eating& eating)
      : play_(play), host_(host), scorekeeper_(scorekeeper), floor_(floor), eating_(eating) {}

  void fireLineCombos();
  void firePowerAttack();

 private:
  void blastCell(BlastHit hit);
  bool isOnScreen(Cell cell) const;
  void playComboBlast(Cell cell, int step, Cell fromOrigin);
  void damage(Tile& tile, int step);
  void hitFatAlien(Tile& tile, int step);
  void hitBoss(Tile& tile, int step);
  void destroy(Tile& tile, int step);
  int pointsFor(const Tile& tile) const;
  int pathSteps() const { return static_cast<int>(play_.state.turn.path.size()); }

  Play play_;
  BoardHost& host_;
  Scorekeeper& scorekeeper_;
  Floor& floor_;
  Eating& eating_;
};

}  // namespace zubbly
