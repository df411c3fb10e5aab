// What the board asks of the scene around it. The board does all the counting in GameState; the
// host shows the results, so a board also runs under a host that does nothing.
#pragma once

#include <functional>

namespace zubbly {

inline constexpr int percentPerBossLife = 20;

class BoardHost {
 public:
  virtual ~BoardHost() = default;

  // The moment that the level is won or lost.
  virtual void stopPlay(bool /*won*/) {}
  // Once per ending, after the bonus of a won level. Play is already frozen.
  virtual void endLevel(bool won) = 0;

  virtual void showScore() {}
  // The moves left or, on a timed level, the whole seconds left have changed.
  virtual void showMoves() {}
  // A target, the rescued mini monsters or the floor counters have changed.
  virtual void showObjectives() {}
  // Comes when the blast lands.
  virtual void showBossHealth(int /*percent*/) {}
  // A crate has added to the stock.
  virtual void showPowerupStock() {}

  // While dragging without a charge: the level that the path so far would reach.
  virtual void previewPowerBar(int /*level*/) {}
  // A path has earned or spent the charge. `turn.path` still holds it.
  virtual void updatePowerBar(int /*lastLevel*/, int /*level*/) {}

  // Never asked for while another banner shows. `onGone` must not outlive the attempt.
  virtual void showNoMovesBanner(std::function<void()> onGone) { onGone(); }
  // A path has been accepted while the tutorial runs, and is about to be eaten.
  virtual void advanceTutorial() {}
};

}  // namespace zubbly
