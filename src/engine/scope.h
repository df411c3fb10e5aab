// The owner of timers, tweens, listeners and awaited replies: they all die with it.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/easing.h"
#include "engine/lifetime.h"
#include "engine/scheduler.h"
#include "engine/tween.h"

namespace zubbly {

class Engine;

// Keep one as a member, or use the one that every display object has. It may be cleared or
// destroyed from inside one of its own callbacks.
class Scope {
 public:
  explicit Scope(Engine& engine);
  // A scope that also ends, for good, when `owner` does.
  Scope(Scheduler& scheduler, std::shared_ptr<const Lifetime> owner);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  // Ends everything begun so far. The scope can be used again.
  void clear();

  // A delay of 0 fires on the next frame.
  Task after(Millis delay, Action action);
  Task every(Millis interval, Action action, int times = Scheduler::forever);

  // A tween whose target is removed stops without calling onDone.
  Task tween(Handle<DisplayObject> target, const TweenTo& to, Millis time = defaultTweenTime,
             Easing easing = ease::linear, Action onDone = {});
  // Calls `apply` once a frame with the eased share of the time, ending with exactly 1.
  Task animate(Millis time, Easing easing, std::function<void(float)> apply, Action onDone = {});

  // Wraps the callback for a service's reply, so that it does nothing once the scope has ended.
  template <typename Callback>
  auto guard(Callback callback) {
    return [lifetime = lifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
      if (lifetime->alive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  Scheduler& scheduler() const { return scheduler_; }
  std::shared_ptr<const Lifetime> lifetime();

 private:
  Scheduler& scheduler_;
  std::shared_ptr<const Lifetime> owner_;
  std::shared_ptr<Lifetime> lifetime_;  // made on first use: most objects never need one
};

// Scope::tween for an owner that is not a scope.
Task startTween(Scheduler& scheduler, std::shared_ptr<const Lifetime> owner,
                Handle<DisplayObject> target, const TweenTo& to, Millis time, Easing easing,
                Action onDone);

}  // namespace zubbly
