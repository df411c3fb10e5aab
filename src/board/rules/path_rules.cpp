/*
 * Decides which tile may extend a path, when a path is accepted and how much power and score it
 * brings. The colour to match is read back from the path on each call, so no state is kept between
 * steps. Fat aliens and ghosts act as wildcards that join any colour, but they cannot end a path.
 */
#include "board/rules/path_rules.h"

#include <algorithm>

namespace zubbly {
namespace {

bool isWildcard(const Tile& tile) {
  return tile.type == TileType::FatAlien || tile.type == TileType::GhostAlien;
}

bool contains(const Path& path, Cell cell) {
  return std::ranges::find(path, cell) != path.end();
}

}  // namespace

std::optional<FrameId> pathColour(const BoardState& board, const Path& path) {
  // Walking back from the end, the nearest plain alien or ghost decides. Hero, red, fat gives red,
  // as a fat alien is passed over; hero, red, ghost gives no colour.
  for (auto cell = path.rbegin(); cell != path.rend(); ++cell) {
    const Tile& tile = board[*cell];
    if (tile.type == TileType::ColourAlien) return tile.frameId;
    if (tile.type == TileType::GhostAlien) break;
  }
  return std::nullopt;
}

bool mayJoinPath(const BoardState& board, const Path& path, Cell cell, PathConditions conditions) {
  // The bounds test must come first, since the grid does not check the cell when it is indexed.
  if (!board.boardTiles.contains(cell) || !areNeighbours(path.back(), cell)) return false;
  const Tile& tile = board[cell];
  if (tile.type != TileType::ColourAlien && !isWildcard(tile)) return false;
  if (tile.isPopped || tile.isMoving()) return false;
  if (conditions.tutorialActive && !tile.isLit()) return false;
  if (conditions.powerLevel == 0 && board.isFrozen(cell)) return false;
  const auto colour = pathColour(board, path);
  return (isWildcard(tile) || !colour || tile.frameId == *colour) && !contains(path, cell);
}

int countInPath(const BoardState& board, const Path& path, TileType piece) {
  // Only types are compared, and a vacated tile has the type of a plain alien, so the path must be
  // counted before its pieces are eaten.
  return static_cast<int>(
      std::ranges::count_if(path, [&](Cell cell) { return board[cell].type == piece; }));
}

bool isPathAccepted(const BoardState& board, const Path& path) {
  // The hero and the wildcards do not count towards the minimum of three.
  return countInPath(board, path, TileType::ColourAlien) >= minPathAliens &&
         !isWildcard(board[path.back()]);
}

bool holdsEveryMustGet(const BoardState& board, const Path& path) {
  return std::ranges::all_of(board.boardTiles, [&](const Tile& tile) {
    return !tile.mustGet || !tile.isLit() || contains(path, tile.cell);
  });
}

int earnedPowerLevel(int plainAliens, const ComboThresholds& thresholds) {
  // The level is the number of thresholds reached: with 5 and 8 reached and the next at 11, nine
  // aliens earn level 2.
  return static_cast<int>(std::count_if(thresholds.begin(), thresholds.begin() + maxPowerLevel,
                                        [=](int threshold) { return threshold <= plainAliens; }));
}

int previewPowerLevel(const BoardState& board, const Path& path,
                      const ComboThresholds& thresholds) {
  const int aliens = countInPath(board, path, TileType::ColourAlien) +
                     countInPath(board, path, TileType::FatAlien);
  return earnedPowerLevel(aliens, thresholds);
}

int pathScore(int length) {
  int score = 0;
  // Positions 1 to 3 bring 100 each and 4 to 6 bring 150, so a length of 5 scores 450.
  for (int position = 1; position < length; ++position) score += tileScore(position);
  return score;
}

}  // namespace zubbly
