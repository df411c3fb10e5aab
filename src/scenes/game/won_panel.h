// The panel that closes a won level: its stars, its rewards, the friends' scores and the ways on.
#pragma once

#include "engine/image_sheet.h"
#include "ui/sliding_panel.h"

namespace zubbly {

struct GameState;
struct HudAtlas;
struct LevelResult;
struct SceneContext;
class StarBar;

struct WonActions {
  Action onNext;
  Action onRetry;
  Action onHome;
  Action onLoggedIn;
};

// Showing it gives the attempt's heart back, and the orb if one has been earned.
class WonPanel : public SlidingPanel {
 public:
  WonPanel(Engine& engine, SceneContext& context, const HudAtlas& atlas, const GameState& state,
           const LevelResult& result, WonActions actions);

 private:
  void addBack(int level);
  void addScores(int score, int bestScore);
  void addShareRow(int score);
  void addButtons(const HudAtlas& atlas);
  void addFriendsStrip();
  // Returns what reveals it.
  Action addOrbBadge(const HudAtlas& atlas);
  void onWonPanelBackKey();
  void goHome();
  void retry();
  // For the ways out of the scene, which would otherwise hear stars light as it slides away.
  void leaveWonPanel(const Action& leave);

  SceneContext& context_;
  WonActions actions_;
  SheetRef sheet_;
  Group& panel_;  // its origin is its centre
  Handle<Group> fallingStars_;
  Handle<StarBar> starBar_;
  Handle<Group> orbBadge_;
};

}  // namespace zubbly
