/*
 * Draws random walks that start at the hero. The bonus path only collects cells and leaves the
 * board as it is, while the forced path repaints aliens so that the player gets a chain of one
 * colour. Both pick directions blindly and limit their draws, so a hemmed-in hero cannot hold up
 * the game.
 */
#include "board/rules/random_paths.h"

#include <algorithm>

#include "board/rules/path_rules.h"
#include "engine/random.h"

namespace zubbly {
namespace {

constexpr int forcedPathAttempts = 50;
constexpr int drawsPerForcedStep = 50;

Tile* drawForcedStep(BoardState& board, Cell from, Random& random) {
  for (int draw = 0; draw < drawsPerForcedStep; ++draw) {
    const Cell next = from + random.pick(step::all);
    const bool passable =
        board.holds(next, TileType::ColourAlien) || board.holds(next, TileType::GhostAlien);
    // Skipping marked tiles keeps the chain from crossing itself and from repainting the cells of
    // an earlier attempt.
    if (passable && !board.isFrozen(next) && !board[next].changedToMakeMove) return &board[next];
  }
  return nullptr;
}

bool attemptForcedPath(BoardState& board, FrameId colour, Random& random) {
  Cell reached = board.heroCell();
  // Every pass marks a new tile or gives up, so the loop ends.
  for (int painted = 0; painted < minPathAliens;) {
    Tile* tile = drawForcedStep(board, reached, random);
    if (!tile) return false;
    tile->changedToMakeMove = true;
    reached = tile->cell;
    // A ghost is stepped over: the walk goes on from it, but it is not painted and does not count
    // towards the three.
    if (tile->type != TileType::ColourAlien) continue;
    tile->recolour(colour);
    ++painted;
  }
  return true;
}

}  // namespace

Path drawBonusPath(const BoardState& board, int steps, Random& random) {
  Path path{board.heroCell()};
  for (int taken = 0; taken < steps; ++taken) {
    const Cell next = path.back() + random.pick(step::all);
    // A lost step still uses up a turn, so the path has at most `steps` cells beyond the hero.
    if (board.holds(next, TileType::ColourAlien) && std::ranges::count(path, next) == 0) {
      path.push_back(next);
    }
  }
  return path;
}

bool layForcedPath(BoardState& board, FrameId colour, Random& random) {
  for (int attempt = 0; attempt < forcedPathAttempts; ++attempt) {
    // Each attempt starts again at the hero. What a failed one painted keeps its new colour.
    if (attemptForcedPath(board, colour, random)) return true;
  }
  return false;
}

}  // namespace zubbly
