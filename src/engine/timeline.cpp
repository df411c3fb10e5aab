/*
 * Queues steps on a shared player and runs them in order until one holds the queue for a time; a
 * timer then lets it go on. Timers and tweens are registered under the player's own lifetime,
 * which ties them to the task that the timeline converts to.
 */
#include "engine/timeline.h"

#include <list>

#include "engine/display_object.h"

namespace zubbly {

// Kept alive by the timers and tweens that it owns, so it goes when the last of them does.
struct Timeline::Player : Lifetime, std::enable_shared_from_this<Player> {
  using Step = std::function<void(Player&)>;

  explicit Player(Scope& scope) : Lifetime{scope.lifetime()}, scheduler(scope.scheduler()) {}

  void append(Step step) {
    steps.push_back(std::move(step));
    play();
  }

  void play() {
    // Once the player is no longer alive, the remaining steps are not run.
    while (!holding && !steps.empty() && alive()) {
      // Taken off the list before it runs, so that a step that appends to this timeline does not
      // run itself again.
      const Step step = std::move(steps.front());
      steps.pop_front();
      step(*this);
    }
  }

  void hold(Millis time) {
    holding = true;
    // The callback holds a bare pointer; passing the player as owner is what ties the timer to it.
    scheduler.addTimer(shared_from_this(), time, 1, [this] {
      holding = false;
      play();
    });
  }

  Scheduler& scheduler;
  std::list<Step> steps;
  bool holding = false;
};

Timeline::Timeline(Scope& scope) : player_(std::make_shared<Player>(scope)) {}

Timeline& Timeline::wait(Millis time) {
  player_->append([time](Player& player) { player.hold(time); });
  return *this;
}

Timeline& Timeline::call(Action action) {
  if (action) player_->append([action = std::move(action)](Player&) { action(); });
  return *this;
}

Timeline& Timeline::tween(Handle<DisplayObject> target, const TweenTo& to, Millis time,
                          Easing easing) {
  // The wait does not look at the target, so later steps keep their time.
  return start(std::move(target), to, time, easing).wait(time);
}

Timeline& Timeline::start(Handle<DisplayObject> target, const TweenTo& to, Millis time,
                          Easing easing) {
  player_->append([=](Player& player) {
    startTween(player.scheduler, player.shared_from_this(), target, to, time, easing, {});
  });
  return *this;
}

Timeline& Timeline::remove(Handle<DisplayObject> target) {
  return call([target] { target.remove(); });
}

Timeline::operator Task() const {
  return Task(player_);
}

}  // namespace zubbly
