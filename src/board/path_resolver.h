// Carries out an accepted path: eats it, fires its blasts, scores it and walks the hero along it.
#pragma once

#include <vector>

#include "board/play.h"

namespace zubbly {

class Achievements;
class Blasts;
class BoardHost;
class Eating;
class Floor;
class PowerSprites;
class Scorekeeper;

enum class LineCombos { None, RowAndColumn };

class PathResolver {
 public:
  struct Parts {
    BoardHost& host;
    Achievements& achievements;
    Scorekeeper& scorekeeper;
    Floor& floor;
    Eating& eating;
    Blasts& blasts;
    PowerSprites& powerSprites;
  };

  PathResolver(Play play, Parts parts) : play_(play), parts_(parts) {}

  // Takes the path out of `turn.path`. The rules are done on return; the animations follow.
  void resolvePath(LineCombos lineCombos = LineCombos::None);

 private:
  void eatPath(const Path& path);
  void eatPathTile(Cell cell, int step);
  void damageNeighbours(Cell cell, int step, std::vector<Cell>& lostALife);
  void spendOrEarnPower(int plainAliens);
  void hurtFatAlien(Tile& fat, int step, int plainAliens);
  void walkHero(Path path);

  Play play_;
  Parts parts_;
};

}  // namespace zubbly
