/*
 * Ties tasks to a shared Lifetime that the scope can end in one stroke. Timers and animations take
 * it as their owner, so the scheduler finds them dead once clear() or the destructor marks it.
 * Tweens and animate() both wrap their work in eased(), which turns elapsed time into a share.
 */
#include "engine/scope.h"

#include "engine/display_object.h"
#include "engine/engine.h"

namespace zubbly {
namespace {

// `apply` answers false when there is nothing left to animate.
template <typename Apply>
Scheduler::Animation eased(Millis time, Easing easing, Apply apply, Action onDone) {
  return [=, apply = std::move(apply), onDone = std::move(onDone)](Millis elapsed) {
    // The end passes 1 itself, whatever the easing would give, and a time of 0 finishes on the
    // first call without dividing. onDone is skipped when apply answers false.
    const bool finished = elapsed >= time;
    if (!apply(finished ? 1 : easing(static_cast<float>(elapsed / time)))) return false;
    if (finished && onDone) onDone();
    return !finished;
  };
}

}  // namespace

Scope::Scope(Engine& engine) : scheduler_(engine.scheduler()) {}

Scope::Scope(Scheduler& scheduler, std::shared_ptr<const Lifetime> owner)
    : scheduler_(scheduler), owner_(std::move(owner)) {}

Scope::~Scope() {
  clear();
}

void Scope::clear() {
  // Tasks still hold the old Lifetime and see its end. Dropping it here makes the next lifetime()
  // create a new one, so later tasks start alive.
  if (lifetime_) lifetime_->ended = true;
  lifetime_.reset();
}

std::shared_ptr<const Lifetime> Scope::lifetime() {
  if (!lifetime_) lifetime_ = std::make_shared<Lifetime>(Lifetime{owner_});
  return lifetime_;
}

Task Scope::after(Millis delay, Action action) {
  // A single shot is a repeating timer limited to one firing.
  return every(delay, std::move(action), 1);
}

Task Scope::every(Millis interval, Action action, int times) {
  return scheduler_.addTimer(lifetime(), interval, times, std::move(action));
}

Task Scope::tween(Handle<DisplayObject> target, const TweenTo& to, Millis time, Easing easing,
                  Action onDone) {
  return startTween(scheduler_, lifetime(), std::move(target), to, time, easing, std::move(onDone));
}

Task Scope::animate(Millis time, Easing easing, std::function<void(float)> apply, Action onDone) {
  // Holds the lifetime rather than the scope, since apply may clear or destroy the scope; the
  // answer is then false and onDone is not called.
  auto step = [apply = std::move(apply), owner = lifetime()](float share) {
    apply(share);
    return owner->alive();
  };
  return scheduler_.addAnimation(lifetime(),
                                 eased(time, easing, std::move(step), std::move(onDone)));
}

Task startTween(Scheduler& scheduler, std::shared_ptr<const Lifetime> owner,
                Handle<DisplayObject> target, const TweenTo& to, Millis time, Easing easing,
                Action onDone) {
  // A target already gone gives an empty Task, and onDone never runs.
  if (!target) return {};
  // The start values are read now, not on the first frame. The target is tested again after the
  // change is applied, so that losing it ends the tween.
  auto step = [target, from = tweenStart(*target, to), to](float share) {
    if (target) applyTween(*target, from, to, share);
    return static_cast<bool>(target);
  };
  return scheduler.addAnimation(std::move(owner),
                                eased(time, easing, std::move(step), std::move(onDone)));
}

}  // namespace zubbly
