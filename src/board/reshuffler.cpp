#include "board/reshuffler.h"

#include "board/board_host.h"
#include "board/path_input.h"
#include "board/recolouring.h"
#include "board/rules/board_build.h"
#include "board/rules/move_search.h"
#include "board/rules/random_paths.h"

namespace zubbly {

void Reshuffler::ensureMove() {
  GameState& state = play_.state;
  state.turn.moveSearchDue = false;
  if (stage_ != Stage::Idle || state.turn.levelOver) return;
  if (!hasPossibleMove(state.board, state.power.powerLevel)) reshuffleBoard();
}

void Reshuffler::step() {
  TurnState& turn = play_.state.turn;
  if (turn.settlePending || turn.boardBusy()) return;
  if (stage_ == Stage::AwaitingRest) {
    stage_ = Stage::Idle;
    --turn.tilesChanging;
    if (!turn.levelOver) shuffleToMakeMove();
  } else if (turn.moveSearchDue && !turn.isAnimating() && mayShowBanner()) {
    ensureMove();
  }
}

void Reshuffler::reshuffleBoard() {
  GameState& state = play_.state;
  // A finger that waits on the hero has nowhere to go, and must not hold the repair up.
  input_.dropPath();
  takeOverRefresh();
  const bool unplayed = state.progress.movesUsed == 0 && !state.tutorial.tutorialTeleportUsed;
  if (unplayed && repairSilently()) return;
  if (!mayShowBanner()) {
    state.turn.moveSearchDue = true;
    return;
  }
  stage_ = Stage::AwaitingBanner;
  ++state.turn.tilesChanging;
  host_.showNoMovesBanner([this] { stage_ = Stage::AwaitingRest; });
}

// A board that has once run out of moves gets refreshes that leave it one.
void Reshuffler::takeOverRefresh() {
  colourRefresh_.refreshBoard = [this](bool forced) {
    if (forced) {
      repairSilently();
    } else if (!play_.state.turn.settlePending) {  // gaps round the hero would pass for a dead end
      shuffleToMakeMove();
    }
  };
}

bool Reshuffler::repairSilently() {
  GameState& state = play_.state;
  const bool repaired =
      layForcedPath(state.board, randomColour(state.levelRecord, play_.random), play_.random);
  for (const Tile& tile : state.board.boardTiles) {
    if (tile.changedToMakeMove && tile.holds(TileType::ColourAlien)) play_.view.show(tile.cell);
  }
  return repaired;
}

// The colours change at once, so that the forced path is laid before the aliens are seen again.
void Reshuffler::shuffleToMakeMove() {
  GameState& state = play_.state;
  const auto aliens = state.board.cellsHolding(TileType::ColourAlien);
  fadeAliensThrough(play_, aliens, [](Tile&) {});
  for (const Cell cell : aliens) {
    state.board[cell].recolour(randomColour(state.levelRecord, play_.random));
  }
  for (Tile& tile : state.board.boardTiles) tile.changedToMakeMove = false;

  if (!layForcedPath(state.board, randomColour(state.levelRecord, play_.random), play_.random)) {
    return onStuck();
  }
  play_.view.play(state.board.heroCell(), "megamind");
}

bool Reshuffler::mayShowBanner() const {
  const OverlayState& overlay = play_.state.overlay;
  return !overlay.isBannerShowing() && !overlay.playSuspended;
}

}  // namespace zubbly
