// Runs timers and animations on the game's clock. The game reaches it through a Scope.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/lifetime.h"
#include "engine/millis.h"

namespace zubbly {

using Action = std::function<void()>;

class Scheduler {
 public:
  // Is told the time since it began, once a frame, and answers whether it goes on.
  using Animation = std::function<bool(Millis elapsed)>;
  static constexpr int forever = 0;

  Task addTimer(std::shared_ptr<const Lifetime> owner, Millis interval, int times, Action action);
  Task addAnimation(std::shared_ptr<const Lifetime> owner, Animation animation);

  // Advances one frame. Whatever is added meanwhile begins with the next.
  void step();
  Millis now() const { return static_cast<double>(frame_) * 1000 / framesPerSecond; }

 private:
  struct Timer : Lifetime {
    Millis interval = 0;
    Millis remaining = 0;
    int timesLeft = forever;
    Action action;
  };
  struct RunningAnimation : Lifetime {
    Millis elapsed = 0;
    Animation advance;
  };

  void collectDueTimers();
  void advanceAnimations();
  void fireDueTimers();

  std::int64_t frame_ = 0;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<Timer*> due_;
  std::vector<std::shared_ptr<RunningAnimation>> animations_;
};

}  // namespace zubbly
