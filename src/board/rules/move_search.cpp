/*
 * Searches depth first from the hero for a path that the path rules accept. One path is shared by
 * the whole recursion: it grows by a tile, and shrinks again when that tile leads nowhere.
 */
#include "board/rules/move_search.h"

#include <algorithm>

#include "board/rules/path_rules.h"

namespace zubbly {
namespace {

bool extendToMove(const BoardState& board, Path& path, int powerLevel) {
  if (isPathAccepted(board, path)) return true;
  for (const Cell direction : step::all) {
    const Cell next = path.back() + direction;
    // A ghost would free the choice of colour, so without ghosts all plain aliens in the found
    // path share one colour.
    if (board.holds(next, TileType::GhostAlien)) continue;
    if (!mayJoinPath(board, path, next, {.powerLevel = powerLevel})) continue;
    path.push_back(next);
    if (extendToMove(board, path, powerLevel)) return true;
    // Takes the failed tile off again, so the next direction starts from the same place.
    path.pop_back();
  }
  return false;
}

}  // namespace

Path findMove(const BoardState& board, int powerLevel) {
  Path path{board.heroCell()};
  if (!extendToMove(board, path, powerLevel)) path.clear();
  return path;
}

bool hasPossibleMove(const BoardState& board, int powerLevel) {
  // A dropDelay counts as soon as it is set, even at 0.
  const auto isChanging = [](const Tile& tile) { return tile.isMoving() || tile.dropDelay; };
  return std::ranges::any_of(board.boardTiles, isChanging) || !findMove(board, powerLevel).empty();
}

}  // namespace zubbly
