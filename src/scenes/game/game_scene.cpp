/*
 * Plays one level from its start to the choice of what comes next. The constructor builds the
 * board and the HUD, show starts the board and the first attempt, and hide stops it. While
 * playing, the board calls back through the BoardHost overrides, many of which pass straight on to
 * Controls, and the scene steers the board by pausing, restarting or continuing it. At the end the
 * result is recorded first, then the layer dims, and a panel's callbacks lead to a retry, a
 * continue or the map.
 */
#include "scenes/game/game_scene.h"

#include "engine/engine.h"
#include "engine/timeline.h"
#include "scenes/game/background.h"
#include "scenes/game/banners.h"
#include "scenes/game/continue_panel.h"
#include "scenes/game/level_report.h"
#include "scenes/game/objectives.h"
#include "scenes/game/pause_panel.h"
#include "scenes/game/power_tray.h"
#include "scenes/game/powerups.h"
#include "scenes/game/rules/power_bar.h"
#include "scenes/game/score_bar.h"
#include "scenes/game/tutorial.h"
#include "scenes/game/won_panel.h"
#include "services/services.h"

namespace zubbly {
namespace {

constexpr float levelEndDimOpacity = 0.5f;
// Time to take in the board that was lost.
constexpr Millis failurePause = 650;

std::string_view musicOf(const LevelRecord& level) {
  // The order decides: a timed level gets the timed music whatever its mode, and the boss test is
  // reached only by untimed levels that are neither Points nor Rescue.
  if (level.levelTime != 0) return "1zbTimed";
  if (level.gameMode == GameMode::Points) return "6zbPoints";
  if (level.gameMode == GameMode::Rescue) return "3zbDrop";
  return isBossFight(level) ? "5zbShiledboss" : "2zbTarget";
}

// The board reads the current level while it is being built.
Services& enterLevel(Services& services, int level) {
  // Called among the constructor's initialisers, as an argument to board_, which is why it hands
  // the services back.
  services.player.currentLevel = level;
  return services;
}

void lift(DimLayer& dim) {
  // The layer is removed only after the fade, or the dimming would vanish at a stroke.
  dim.fadeOut(DimLayer::fadeTime, [&dim] { dim.remove(); });
}

}  // namespace

// The HUD and what drives it. Made anew with the board, so that a retry inherits nothing.
struct GameScene::Controls {
  // Members are built in the order they are declared, and later ones need earlier ones: the
  // objectives take their height from the score bar, the tutorial uses the tray and the mission's
  // icon, and the powerups use the tutorial.
  Controls(Group& layer, const HudAtlas& atlas, Board& board, Services& services)
      : scoreBar(layer.add<ScoreBar>(atlas, board.state())),
        objectives(addObjectives(layer, scoreBar.objectivesY(), atlas, board.state())),
        tray(layer.add<PowerTray>(atlas, services, board)),
        mission(missionAtStart(board.state())),
        tutorial(board, tray, services, mission.icon),
        powerups(board, tray, tutorial, services) {}

  // The three references point at objects added to the layer, so they are good only until that
  // layer is emptied.
  ScoreBar& scoreBar;
  Objectives& objectives;
  PowerTray& tray;
  const Mission mission;
  Tutorial tutorial;
  Powerups powerups;
  PowerLevelsBought powerLevelsBought{};
};

// board_ is handed two of the layer groups, so those must stay declared before it in the class.
GameScene::GameScene(Engine& engine, SceneContext& context, GameSceneParams params,
                     LevelRecord level)
    : Scene(engine),
      context_(context),
      atlas_(engine.resources()),
      board_(std::move(level), {worldLayer_, bannerLayer_},
             enterLevel(context.services, params.level), *this) {
  Services& services = context.services;
  // Read back from the board, because level has been moved into it.
  const LevelRecord& record = board_.state().levelRecord;
  reportLevelStart(services);
  services.audio.playMusic(musicOf(record));
  services.powerups.getpowers();
  drawBackground(backgroundLayer_, record, services.player.currentWorld);
  buildControls();
}

// Defined here because Controls is complete only in this file, and unique_ptr needs the complete
// type to delete it.
GameScene::~GameScene() = default;

void GameScene::show(ScenePhase phase) {
  if (phase != ScenePhase::Did) return;
  engine().input().captureBackKey(scope(), [this] { onGameBackKey(); });
  board_.start();
  beginAttempt();
}

void GameScene::hide(ScenePhase phase) {
  if (phase != ScenePhase::Will) return;
  // Drops the work tied to the scene's scope as soon as leaving begins, before the board is
  // stopped.
  scope().clear();
  board_.stop();
  context_.services.audio.restoreAudio();
  reportLevelLeft(context_.services);
}

bool GameScene::isReady() const {
  return board_.isReady() && !isPanelOpen() && engine().overlayLayer().children().empty();
}

void GameScene::buildControls() {
  // Without this a retry would lay the new HUD over the old one.
  hudLayer_.removeChildren();
  controls_ = std::make_unique<Controls>(hudLayer_, atlas_, board_, context_.services);
  const GameState& state = board_.state();
  const PowerTray& tray = controls_->tray;

  // The buttons belong to the new tray, so their handlers have to be set again after each rebuild.
  tray.pauseButton().onRelease = [this] { onPauseTouch(); };
  tray.pauseButton().accepts = [&state] {
    return !state.tutorial.tutorialActive && !state.overlay.playSuspended;
  };
  for (Button* button : {&tray.heroPortrait(), &tray.powerPlusButton()}) {
    button->onRelease = [this] { onPowerLevelTouch(); };
    // A tutorial locks these buttons except in the step that waits for the Orb action. controls_
    // is looked up at the time of the touch, so it is the current one.
    button->accepts = [this, &state] {
      if (state.overlay.playSuspended) return false;
      return !state.tutorial.tutorialActive ||
             controls_->tutorial.pendingAction() == TutorialGift::Orb;
    };
  }
}

void GameScene::beginAttempt() {
  // Runs for the first attempt and for each retry; a bought continue does not come through here.
  context_.services.hearts.minusHeart();
  showMissionPanel();
}

void GameScene::showMissionPanel() {
  // Play is released, and the tutorial set up, only once the mission banner has gone.
  const auto startPlay = [this] {
    board_.setPaused(false);
    if (board_.state().tutorial.tutorialActive) controls_->tutorial.setUp();
  };
  showMissionBanner(board_, context_.services, controls_->mission, 0, {.onGone = startPlay});
}

void GameScene::restartLevel() {
  // The board goes first, because the new controls read its state while they are built.
  board_.restartLevel();
  buildControls();
  beginAttempt();
}

void GameScene::showScore() {
  controls_->scoreBar.showScore();
  // In Points mode the score is itself the objective, so both displays must change together.
  if (board_.state().levelRecord.gameMode == GameMode::Points) showObjectives();
}

void GameScene::showMoves() {
  controls_->scoreBar.showMoves();
}

void GameScene::showObjectives() {
  controls_->objectives.updateObjectives();
}

void GameScene::showBossHealth(int percent) {
  controls_->objectives.showBossHealth(percent);
}

void GameScene::showPowerupStock() {
  controls_->tray.showPowerupStock();
}

void GameScene::previewPowerBar(int level) {
  controls_->tray.updatePowerBar(level, static_cast<int>(board_.state().turn.path.size()));
}

void GameScene::updatePowerBar(int lastLevel, int level) {
  // A bar update that arrives after the level has ended is ignored.
  if (board_.state().turn.levelOver) return;
  // A lastLevel of 2 empties the bar, while 0 fills it for the new level and the path drawn so
  // far.
  if (lastLevel > 0) {
    controls_->tray.emptyPowerBar();
  } else {
    previewPowerBar(level);
  }
  controls_->tray.showPowerLevel(lastLevel, level);
}

void GameScene::showNoMovesBanner(Action onGone) {
  showPowerupBanner(board_, context_.services, BannerKind::NoMoves, std::move(onGone));
}

void GameScene::advanceTutorial() {
  controls_->tutorial.advanceTutorial();
}

// Unlike the pause button the key works in a tutorial, which would otherwise have no way out.
void GameScene::onGameBackKey() {
  // This calls onPauseTouch directly, past the button's accepts test, so suspended play has to be
  // checked again here.
  if (board_.state().overlay.playSuspended || controls_->tutorial.isMessageWaiting()) return;
  onPauseTouch();
}

void GameScene::onPauseTouch() {
  // The dimming at the end of a level also counts as an open panel, so the game can't be paused
  // once it is up.
  if (isPanelOpen()) return;
  // Ends a drag in progress, which would otherwise carry on beneath the panel.
  engine().input().cancelTouch();
  board_.setPaused(true);
  // Resuming unpauses the board directly. A retry leaves that to the mission banner, whose end
  // unpauses it.
  pausePanel_ = panelLayer_.add<PausePanel>(context_, atlas_, board_.state(),
                                            PauseActions{
                                                .onResume = [this] { board_.setPaused(false); },
                                                .onRetry = [this] { restartLevel(); },
                                                .onQuit = [this] { leaveFunnel(slideBack); },
                                            });
}

void GameScene::onPowerLevelTouch() {
  const PowerState& power = board_.state().power;
  const auto onBought = [this, &power](int level) {
    const ComboThresholds& thresholds = board_.state().levelRecord.comboThreshold;
    // The bar is filled by path length, so the level bought is turned into the length that would
    // have earned it.
    controls_->tray.updatePowerBar(level, pathLengthForLevel(thresholds, level));
    // power refers to the board's live state, so the old level is read before chargePower is
    // called.
    controls_->tray.showPowerLevel(power.powerLevel, level);
    board_.chargePower(level);
  };
  // Asked before completePendingAction, after which the step may no longer be pending.
  const bool tutorialAsks = controls_->tutorial.pendingAction() == TutorialGift::Orb;
  controls_->tutorial.completePendingAction();
  context_.services.audio.playSound("btnOpen");
  powerPanel_ = panelLayer_.add<PowerPanel>(
      context_, atlas_,
      PowerPanelOptions{power, controls_->powerLevelsBought, tutorialAsks, onBought});
}

// The last path may still have been playing out when a panel was opened.
void GameScene::stopPlay(bool won) {
  // The handles are tested because either panel may never have been opened or may be gone already.
  if (pausePanel_) pausePanel_->closePausePanel();
  if (powerPanel_) powerPanel_->closePowerPanel();
  if (won) controls_->tutorial.finish();
}

void GameScene::endLevel(bool won) {
  // Recorded before the pause and the fade, so leaving during them does not lose the result.
  const LevelResult result = recordLevelResult(context_.services, board_.state(), won);
  auto& dim = panelLayer_.add<DimLayer>(levelEndDimOpacity);
  Timeline steps = timeline(scope());
  if (!won) steps.wait(failurePause);
  // The step runs after endLevel has returned, so the result is copied; dim can be held by
  // reference because panelLayer_ keeps it.
  steps.tween(dim, {.alpha = 1}, DimLayer::fadeTime).call([this, result, &dim] {
    if (result.won) {
      showWonPanel(result, dim);
    } else {
      showContinuePanel(result, dim);
    }
  });
}

void GameScene::showWonPanel(const LevelResult& result, DimLayer& dim) {
  const int nextLevel = context_.services.player.currentLevel + 1;
  const auto retry = [this, &dim] {
    lift(dim);
    restartLevel();
  };
  // Going home drops the beginners' funnel, while going on to the next level or logging in leaves
  // its flag alone.
  panelLayer_.add<WonPanel>(context_, atlas_, board_.state(), result,
                            WonActions{
                                .onNext = [this, nextLevel] { leave(slideDeeper, nextLevel); },
                                .onRetry = retry,
                                .onHome = [this] { leaveFunnel(slideBack); },
                                .onLoggedIn = [this] { leave(slideBack); },
                            });
}

void GameScene::showContinuePanel(const LevelResult& result, DimLayer& dim) {
  const int level = context_.services.player.currentLevel;
  // Unlike a retry this rebuilds nothing, so the HUD and the power levels bought carry over.
  const auto playOn = [this, &dim] {
    lift(dim);
    board_.continueLevel();
  };
  offerContinue(panelLayer_, context_,
                {.timedLevel = board_.state().timedLevel(),
                 .playsToWin = result.row.playsToWin,
                 .onContinue = playOn,
                 .onDecline = [this, level] { leaveFunnel(slideDeeper, level); }});
}

void GameScene::leaveFunnel(SceneTransition transition, std::optional<int> levelToOffer) {
  // Cleared before leaving; trackFunnel sends nothing once the flag is off.
  context_.services.player.tutorialFunnel = false;
  leave(transition, levelToOffer);
}

void GameScene::leave(SceneTransition transition, std::optional<int> levelToOffer) {
  // showLevelId counts from zero: level 5 is passed as 4. With no level it becomes 0, and
  // showLevelInfo is false.
  gotoLevelSelect(context_,
                  {.world = context_.services.player.currentWorld,
                   .showLevelInfo = levelToOffer.has_value(),
                   .showLevelId = levelToOffer.value_or(1) - 1},
                  transition);
}

GameScene* currentGameScene(Engine& engine) {
  return dynamic_cast<GameScene*>(engine.scenes().current());
}

}  // namespace zubbly
