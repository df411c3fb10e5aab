// The pause panel: the mission, the volumes, and the ways to resume, retry or leave.
#pragma once

#include "ui/sliding_panel.h"

namespace zubbly {

struct GameState;
struct HudAtlas;
struct SceneContext;

struct PauseActions {
  Action onResume;
  Action onRetry;
  Action onQuit;
};

// All audio is lowered while it is up.
class PausePanel : public SlidingPanel {
 public:
  PausePanel(Engine& engine, SceneContext& context, const HudAtlas& atlas, const GameState& state,
             PauseActions actions);

  // Without resuming play.
  void closePausePanel();

 private:
  void addVolumeBox(Group& panel, const HudAtlas& atlas);
  void addButtons(Group& panel, const HudAtlas& atlas);
  void onPauseBackKey();

  void resume();
  void onRetryButton();
  void onHomeButton();
  void confirmRetry();
  void quit();

  // Warns that a heart is at stake.
  void showConfirmPanel(std::string title, Action onOk);
  void closeConfirmPanel();

  SceneContext& context_;
  const GameState& state_;
  PauseActions actions_;
  Handle<SlidingPanel> confirmation_;
};

}  // namespace zubbly
