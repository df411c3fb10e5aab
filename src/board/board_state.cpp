/*
 * Answers questions about the board by scanning its tiles afresh on each call, so that no stored
 * answer has to be kept in step with them.
 */
#include "board/board_state.h"

#include <algorithm>
#include <cassert>

namespace zubbly {

Cell BoardState::heroCell() const {
  const auto hero = std::ranges::find(boardTiles, TileType::Hero, &Tile::type);
  assert(hero != boardTiles.end());
  return hero->cell;
}

// The result is a separate list, so a caller may change tiles while going through it.
std::vector<Cell> BoardState::cellsHolding(TileType piece) const {
  std::vector<Cell> cells;
  for (const Tile& tile : boardTiles) {
    if (tile.holds(piece)) cells.push_back(tile.cell);
  }
  return cells;
}

int BoardState::count(TileType piece) const {
  return static_cast<int>(
      std::ranges::count_if(boardTiles, [piece](const Tile& tile) { return tile.holds(piece); }));
}

bool BoardState::isAnyTileMoving() const {
  return std::ranges::any_of(boardTiles, &Tile::isMoving);
}

}  // namespace zubbly
