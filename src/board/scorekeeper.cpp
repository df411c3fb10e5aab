/*
 * Adds points, moves and eaten pieces to the progress in the shared game state, then has the host
 * redraw the number concerned. Score and moves change at once. Eaten pieces are first collected by
 * record and reach the targets only when updateObjectives is called.
 */
#include "board/scorekeeper.h"

#include "board/board_host.h"
#include "board/effects.h"
#include "board/rules/path_rules.h"

namespace zubbly {

void Scorekeeper::useTurn() {
  GameState& state = play_.state;
  if (!state.timedLevel() && !state.turn.bonusActive) ++state.progress.movesUsed;
  host_.showMoves();
}

void Scorekeeper::addPathScore(const Path& path) {
  GameState& state = play_.state;
  for (int position = 1; position < std::ssize(path); ++position) {
    const int points = tileScore(position) * state.power.scoreMultiplier;
    state.progress.score += points;
    // A ghost brings its points without showing a number. The board is asked now, so the path must
    // be scored while its pieces are still there.
    if (state.board.holds(path[position], TileType::GhostAlien)) continue;
    showPointsAfter(scoreDelay(position), points, path[position]);
  }
  host_.showScore();
}

void Scorekeeper::addBlastScore(int points, Cell cell, Millis delay) {
  play_.state.progress.score += points;
  showPointsAfter(delay, points, cell);
  host_.showScore();
}

void Scorekeeper::record(const Tile& eaten, int times) {
  if (play_.state.levelRecord.gameMode != GameMode::Targets) return;
  // One record is stored per count, holding copies of type and look, so the tile may change before
  // the records are counted.
  eaten_.insert(eaten_.end(), times, {eaten.type, eaten.frameId});
}

void Scorekeeper::updateObjectives() {
  if (eaten_.empty()) return;
  GameState& state = play_.state;
  countTowardsTargets(state.progress.targets, state.levelRecord.gameModeParams.ordered, eaten_);
  // Emptied after counting, so that no record counts twice.
  eaten_.clear();
  host_.showObjectives();
}

void Scorekeeper::showPointsAfter(Millis delay, int points, Cell cell) {
  play_.scope.after(delay, [&view = play_.view, points, cell] {
    showFloatingScore(view, points, view.positionOf(cell));
  });
}

}  // namespace zubbly
