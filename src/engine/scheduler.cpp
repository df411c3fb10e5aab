/*
 * Advances the game's clock by one frame per step(): it counts timers down, runs animations, then
 * fires the timers that are due. Ended tasks are erased only at the end of the step, which keeps
 * the plain pointers in due_ valid while callbacks run.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace zubbly {

Task Scheduler::addTimer(std::shared_ptr<const Lifetime> owner, Millis interval, int times,
                         Action action) {
  timers_.push_back(std::make_shared<Timer>(
      Timer{{std::move(owner)}, interval, interval, times, std::move(action)}));
  return Task(timers_.back());
}

Task Scheduler::addAnimation(std::shared_ptr<const Lifetime> owner, Animation animation) {
  animations_.push_back(std::make_shared<RunningAnimation>(
      RunningAnimation{{std::move(owner)}, 0, std::move(animation)}));
  return Task(animations_.back());
}

// Animations go first, so that a timer as long as a tween finds the tween finished.
void Scheduler::step() {
  ++frame_;
  collectDueTimers();
  advanceAnimations();
  fireDueTimers();

  const auto over = [](const auto& task) { return !task->alive(); };
  std::erase_if(timers_, over);
  std::erase_if(animations_, over);
}

// Timers that fall due within one frame still fire in the order of their times.
void Scheduler::collectDueTimers() {
  due_.clear();
  for (const auto& timer : timers_) {
    if (timer->waiting()) continue;
    timer->remaining -= frameTime;
    if (timer->remaining > timeSlack) continue;
    // The most overdue comes first, -10 before -2; times within the slack of each other keep the
    // order in which they were added.
    const auto place =
        std::ranges::upper_bound(due_, timer->remaining + timeSlack, {}, &Timer::remaining);
    due_.insert(place, timer.get());
  }
}

void Scheduler::advanceAnimations() {
  // The count is fixed beforehand, so animations added by a callback wait a frame. The reference
  // survives growth of the vector, which holds only pointers.
  for (std::size_t i = 0, count = animations_.size(); i < count; ++i) {
    RunningAnimation& animation = *animations_[i];
    if (!animation.alive() || animation.waiting()) continue;
    animation.elapsed += frameTime;
    if (!animation.advance(animation.elapsed + timeSlack)) animation.ended = true;
  }
}

void Scheduler::fireDueTimers() {
  for (Timer* timer : due_) {
    // Tested again because an animation or an earlier timer may have ended or paused this one.
    if (!timer->alive() || timer->waiting()) continue;
    // Carries the overshoot forward: an interval of 40 ms fires at 50 ms, then at 83.3 rather than
    // 100. The floor of 0 stops intervals shorter than a frame from piling up a debt.
    timer->remaining = std::max(timer->remaining + timer->interval, 0.0);
    if (timer->timesLeft != forever && --timer->timesLeft == 0) timer->ended = true;
    timer->action();
  }
}

}  // namespace zubbly
