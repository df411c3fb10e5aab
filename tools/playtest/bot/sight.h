// The board as a person sees it, and the paths that a finger could draw on it.
#pragma once

#include <functional>

#include "board/game_state.h"

namespace zubbly {

class Board;
class Random;

class Sight {
 public:
  using PathVisitor = std::function<void(const Path&)>;

  Sight(const Board& board, float screenHeight);

  const GameState& state;

  // On the screen, and not behind a bar of the HUD.
  bool shows(Cell cell) const { return cell.row >= firstRow_ && cell.row <= lastRow_; }

  // Lets the finger wander from the hero until it can go no further, and reports every stretch of
  // the way that would be accepted. A `thorough` finger first takes the cells it would cut off.
  void wander(Random& random, bool thorough, const PathVisitor& onAccepted) const;
  // The first accepted path of a full search; empty when there is none.
  Path findAnyPath() const;

 private:
  std::vector<Cell> nextCells(const Path& path) const;
  Cell loneliest(Path& path, const std::vector<Cell>& choices) const;
  bool accepts(const Path& path) const;
  bool extendUntilAccepted(Path& path, int& stepsLeft) const;

  int firstRow_ = 0;
  int lastRow_ = -1;
};

}  // namespace zubbly
