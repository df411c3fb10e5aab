/*
 * Recolours plain aliens while they are out of sight, either near the hero on demand or across the
 * board on a repeating timer. Both ways go through `fadeAliensThrough`, which counts as a tile
 * change until the aliens are back. A timer tick that meets a drawn path or a moving tile is
 * remembered, and `catchUp` carries it out later.
 */
#include "board/recolouring.h"

#include <cstdlib>

#include "board/rules/board_build.h"
#include "services/audio.h"

namespace zubbly {
namespace {

constexpr int megamindReach = 2;

}  // namespace

void fadeAliensThrough(Play play, std::vector<Cell> cells, std::function<void(Tile&)> paint) {
  for (const Cell cell : cells) play.view.hold(cell, "disappear");
  auto comeBack = [play, cells = std::move(cells), paint = std::move(paint)] {
    for (const Cell cell : cells) {
      // The alien may have gone while it was fading, so each cell is asked again before it is
      // painted.
      if (!play.state.board.holds(cell, TileType::ColourAlien)) continue;
      paint(play.state.board[cell]);
      play.view.play(cell, "appear");
    }
  };
  play.changeTiles(play.view.timeOf("disappear1"), std::move(comeBack),
                   play.view.timeOf("appear1"));
}

void castMegamind(Play play) {
  GameState& state = play.state;
  const FrameId colour = randomColour(state.levelRecord, play.random);
  const Cell hero = state.board.heroCell();
  play.audio.playSound("megamind");
  auto cells = state.board.cellsHolding(TileType::ColourAlien);
  // Distance is counted in rows plus columns: an alien one row and one column away is 2 off and
  // stays, while two rows and one column make 3 and drop out.
  std::erase_if(cells, [hero](Cell cell) {
    return std::abs(cell.row - hero.row) + std::abs(cell.col - hero.col) > megamindReach;
  });
  fadeAliensThrough(play, std::move(cells), [colour](Tile& alien) { alien.recolour(colour); });
  play.view.play(hero, "megamind");
  state.turn.moveSearchDue = true;
}

void ColourRefresh::start() {
  stop();
  const int period = play_.state.levelRecord.colourRefresh;
  if (period == 0) return;
  refreshTimer_ = play_.scope.every(period, [this, routine = refreshBoard] { onTimer(routine); });
}

void ColourRefresh::catchUp() {
  if (!std::exchange(refreshPending_, false)) return;
  refreshBoard(/*forced=*/true);
  // Restarting gives the new colours a full period, and the timer picks up the present
  // `refreshBoard`.
  start();
}

void ColourRefresh::onTimer(const Routine& routine) {
  const GameState& state = play_.state;
  // A tick that falls here is dropped and not made up for.
  if (state.overlay.playSuspended || state.board.isAnyTileMoving()) return;
  // Aliens that are already changing are left to finish.
  if (state.turn.tilesChanging > 0) return;
  refreshPending_ = !state.turn.path.empty() || state.turn.tilesMoving > 0;
  if (!refreshPending_) routine(/*forced=*/false);
}

void ColourRefresh::recolourAliens() {
  GameState& state = play_.state;
  // Each alien draws its own colour, and does so when it is painted, not when the fade begins.
  fadeAliensThrough(play_, state.board.cellsHolding(TileType::ColourAlien), [this](Tile& alien) {
    alien.recolour(randomColour(play_.state.levelRecord, play_.random));
  });
  state.turn.moveSearchDue = true;
}

}  // namespace zubbly
