// Cannibal aliens bite a hero who stops beside them, and roam the board eating plain aliens.
#pragma once

#include <vector>

#include "board/play.h"

namespace zubbly {

class Eating;
class Scorekeeper;

class Cannibals {
 public:
  Cannibals(Play play, Scorekeeper& scorekeeper, Eating& eating)
      : play_(play), scorekeeper_(scorekeeper), eating_(eating) {}

  // The cannibals' turn, which they take once for each cell that the hero comes to.
  void cannibalBiteHero();

 private:
  void bite(Cell cannibal, Cell hero, Action onReturn);
  void showBite(Vec2 hero);
  void moveCannibals(int turns);
  void roam(std::vector<Cell>& route);

  Play play_;
  Scorekeeper& scorekeeper_;
  Eating& eating_;
  int heroIndexAtBiteCheck_ = -1;
};

}  // namespace zubbly
