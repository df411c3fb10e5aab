// Where aliens fall and which gaps are refilled from above.
#pragma once

#include <optional>

#include "board/board_state.h"

namespace zubbly {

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

}  // namespace zubbly
