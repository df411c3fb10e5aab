/*
 * Holds the GameState of one level and swaps the Attempt that plays on it whenever the level is
 * built anew. After start(), a frame steps the attempt, then the camera on a scrolling level, then
 * the level clock, while touches go to the attempt's input. The scene's other requests mostly
 * change shared state flags or pass straight on to the current attempt. References taken from an
 * attempt, such as its scope or banners, must be fetched again after a restart.
 */
#include "board/board.h"

#include "board/attempt.h"
#include "board/backdrop.h"
#include "board/board_sequences.h"
#include "board/rules/board_build.h"
#include "engine/engine.h"
#include "services/services.h"

namespace zubbly {

Board::Board(LevelRecord level, BoardLayers layers, Services& services, BoardHost& host)
    : state_{.levelRecord = std::move(level)},
      layers_(layers),
      services_(services),
      host_(host),
      sequences_(loadBoardSequences(services.engine.resources(), services.sheets)),
      camera_(state_.levelRecord, services.engine.screen().height),
      listeners_(services.engine) {
  drawBoardBackdrop(layers_.world, state_.levelRecord, services.player.currentWorld);
  buildBoard();
  // One step by hand, before a frame listener exists, gives a scrolling level's camera its first
  // position.
  boardFrameStep();
}

Board::~Board() = default;

void Board::start() {
  // The flag is never cleared, so a second call cannot attach the listeners twice.
  if (std::exchange(started_, true)) return;
  Engine& engine = services_.engine;
  // The listeners look up `attempt_` when they run, so they serve the new attempt after
  // restartLevel() without being attached again.
  engine.onFrame.listen(listeners_, [this] {
    boardFrameStep();
    attempt_->stepLevelClock();
  });
  engine.input().onScreenTouch.listen(listeners_, [this](const Touch& touch) {
    attempt_->input_.onScreenTouch(touch);
    return false;
  });
  attempt_->idleAnimations_.start();
}

void Board::stop() {
  listeners_.clear();
  attempt_->scope_.clear();
  attempt_->banners_->removeChildren();
  state_.overlay.playSuspended = true;
}

void Board::restartLevel() {
  buildBoard();
  // start() does its work once, so a new attempt needs its idle animations started here.
  attempt_->idleAnimations_.start();
}

void Board::buildBoard() {
  // The old attempt must go before the state it was built on is replaced below.
  attempt_.reset();
  const LevelRecord& level = state_.levelRecord;
  state_.board = buildCells(level, services_.engine.rulesRandom());
  state_.progress = startingProgress(level);
  state_.turn = {};
  state_.overlay = {};
  // The right side is read before the assignment, so an armed Teleport survives while the rest of
  // `power` returns to its defaults.
  state_.power = {.teleportArmed = state_.power.teleportArmed};
  // Assigning this one field, not the whole struct, lets the rest of `tutorial` carry over.
  state_.tutorial.tutorialActive = level.tutorial;
  attempt_ = std::make_unique<Attempt>(state_, host_, services_, sequences_, layers_.world,
                                       layers_.banners);
}

void Board::boardFrameStep() {
  attempt_->boardFrameStep();
  if (state_.levelRecord.vScrollingLevel || state_.levelRecord.hScrollingLevel) moveCamera();
}

void Board::moveCamera() {
  const Sprite& hero = attempt_->view_.sprite(state_.board.heroCell());
  // The sprite's y is relative to the board's centre, so adding `gridY` gives its unscrolled
  // height: 400 and -50 make 350.
  camera_.step(state_.levelRecord.gridY + hero.y, /*holdStill=*/state_.turn.pathResolving);
  layers_.world.y = camera_.y();
}

void Board::continueLevel() {
  attempt_->continueLevel();
}

void Board::setPaused(bool paused) {
  // Once the level is over, closing the pause panel must not set play going again.
  state_.overlay.playSuspended = paused || state_.turn.levelOver;
  attempt_->colourRefresh_.setPaused(paused);
}

Scope& Board::attemptScope() {
  return attempt_->scope_;
}

Group& Board::attemptBanners() {
  return *attempt_->banners_;
}

Group& Board::boardGroup() {
  return attempt_->view_.boardGroup;
}

Vec2 Board::positionOf(Cell cell) const {
  return attempt_->view_.positionOf(cell);
}

Vec2 Board::screenPositionOf(Cell cell) const {
  return attempt_->view_.screenPositionOf(cell);
}

bool Board::isReady() const {
  const TurnState& turn = state_.turn;
  const OverlayState& overlay = state_.overlay;
  const bool atRest =
      !turn.settlePending && !turn.moveSearchDue && !turn.isAnimating() && camera_.isAtRest();
  const bool covered = overlay.inputLocked || overlay.playSuspended || overlay.isBannerShowing();
  return started_ && atRest && !covered && !turn.levelOver;
}

void Board::castMegamind() {
  zubbly::castMegamind(attempt_->play_);
}

void Board::chargePower(int level) {
  state_.power.powerLevel = level;
  attempt_->powerSprites_.showPowerSparkle();
}

void Board::lightNextTutorialTiles() {
  for (Tile& tile : state_.board.boardTiles) {
    if (tile.tutorial == TutorialLight::LitNextStep) tile.tutorial = TutorialLight::Lit;
  }
}

void Board::lightEveryTile() {
  for (Tile& tile : state_.board.boardTiles) tile.tutorial = TutorialLight::Lit;
}

}  // namespace zubbly
