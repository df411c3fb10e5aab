// A sequence of waits, tweens and calls that reads from top to bottom.
#pragma once

#include <memory>

#include "engine/scope.h"

namespace zubbly {

// It plays as it is written: the first steps run at once, up to the first that takes time.
class Timeline {
 public:
  explicit Timeline(Scope& scope);

  Timeline& wait(Millis time);
  Timeline& call(Action action);
  // Tweens, and goes on when the time is up (even if the target has gone by then).
  Timeline& tween(Handle<DisplayObject> target, const TweenTo& to, Millis time = defaultTweenTime,
                  Easing easing = ease::linear);
  // Begins a tween and goes on at once.
  Timeline& start(Handle<DisplayObject> target, const TweenTo& to, Millis time = defaultTweenTime,
                  Easing easing = ease::linear);
  Timeline& remove(Handle<DisplayObject> target);

  // Cancelling or pausing the task does the same to the tweens that the timeline began.
  operator Task() const;

 private:
  struct Player;
  std::shared_ptr<Player> player_;
};

inline Timeline timeline(Scope& scope) {
  return Timeline(scope);
}

}  // namespace zubbly
