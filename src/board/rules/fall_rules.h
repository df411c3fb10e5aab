// Where aliens fall and which gaps are refilled from above.
#pragma once

#include <optional>
#include <vector>

#include "board/board_state.h"

namespace zubbly {

// Bottom row first, so that a whole column can move down in one walk; each row from one side.
template <typename Visit>
void walkBottomUp(BoardState& board, bool fromLeft, Visit visit) {
  for (int row = board.rows() - 1; row >= 0; --row) {
    for (int turn = 0; turn < board.cols(); ++turn) {
      visit(board[{row, fromLeft ? turn : board.cols() - 1 - turn}]);
    }
  }
}

// Only plain aliens and mini monsters fall, and not out of an ice cube.
inline bool canFall(const BoardState& board, const Tile& tile) {
  return (tile.holds(TileType::ColourAlien) || tile.holds(TileType::MiniMonster)) &&
         !board.isFrozen(tile.cell);
}

// The gap that the piece moves into next: straight down, else down-left, else down-right.
std::optional<Cell> fallTarget(const BoardState& board, Cell from);

// Whether a gap lies in one of the three cells beneath, whoever gets to take it.
bool hasGapBeneath(const BoardState& board, Cell cell);

// Whether this cell and every cell above it are gaps.
bool isOpenToTheTop(const BoardState& board, Cell cell);

// An eaten cell with nothing but gaps above it is filled from the top of the board. An empty boss
// slot starts no refill, though one may pass through it.
bool startsRefill(const BoardState& board, const Tile& tile);

// The gaps that stay once everything that can fall has fallen and every open column has been
// refilled, the walk going along each row from the left or from the right. Boss slots not counted.
std::vector<Cell> gapsAtRest(BoardState board, bool fromLeft);

}  // namespace zubbly
