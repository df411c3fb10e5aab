// The scene in which a level is played: the board, and the HUD and panels round it.
#pragma once

#include <memory>

#include "board/board.h"
#include "engine/scene_manager.h"
#include "scenes/game/hud_atlas.h"
#include "scenes/game/power_panel.h"
#include "scenes/routes.h"

namespace zubbly {

class PausePanel;
struct LevelResult;

class GameScene final : public Scene, private BoardHost {
 public:
  GameScene(Engine& engine, SceneContext& context, GameSceneParams params, LevelRecord level);
  ~GameScene() override;

  void show(ScenePhase phase) override;
  void hide(ScenePhase phase) override;

  const Board& board() const { return board_; }
  // The board is at rest and nothing covers it.
  bool isReady() const;
  // The result is in the database, and its panel is up or on its way.
  bool hasEnded() const { return board_.state().turn.levelOver && isPanelOpen(); }

 private:
  struct Controls;

  void stopPlay(bool won) override;
  void endLevel(bool won) override;
  void showScore() override;
  void showMoves() override;
  void showObjectives() override;
  void showBossHealth(int percent) override;
  void showPowerupStock() override;
  void previewPowerBar(int level) override;
  void updatePowerBar(int lastLevel, int level) override;
  void showNoMovesBanner(Action onGone) override;
  void advanceTutorial() override;

  void buildControls();
  void beginAttempt();
  void showMissionPanel();
  void restartLevel();

  bool isPanelOpen() const { return !panelLayer_.children().empty(); }
  void onGameBackKey();
  void onPauseTouch();
  void onPowerLevelTouch();
  void showWonPanel(const LevelResult& result, DimLayer& dim);
  void showContinuePanel(const LevelResult& result, DimLayer& dim);
  // To the map of the current world, with the start panel of a level open if one is given.
  void leave(SceneTransition transition, std::optional<int> levelToOffer = {});
  // The same, for a player who turns away from the path laid out for beginners.
  void leaveFunnel(SceneTransition transition, std::optional<int> levelToOffer = {});

  SceneContext& context_;
  HudAtlas atlas_;
  Group& worldLayer_ = add<Group>();
  Group& backgroundLayer_ = worldLayer_.add<Group>();
  Group& hudLayer_ = add<Group>();
  Group& bannerLayer_ = add<Group>();
  Group& panelLayer_ = add<Group>();
  Board board_;
  std::unique_ptr<Controls> controls_;
  Handle<PausePanel> pausePanel_;
  Handle<PowerPanel> powerPanel_;
};

// Null while another scene shows.
GameScene* currentGameScene(Engine& engine);

}  // namespace zubbly
