// Says when the fixed steps of the game's logic fall due in real time.
#pragma once

#include <algorithm>
#include <chrono>

#include "engine/millis.h"

namespace zubbly {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point now) : next_(now) {}

  std::chrono::milliseconds untilNextStep(Clock::time_point now) const {
    return std::chrono::ceil<std::chrono::milliseconds>(std::max(next_ - now, Clock::duration{}));
  }

  // After a long stall the game slows down rather than leaping ahead.
  int takeDueSteps(Clock::time_point now) {
    if (now < next_) return 0;
    const auto due = static_cast<int>(std::min<Clock::rep>((now - next_) / step + 1, mostSteps));
    next_ = due < mostSteps ? next_ + due * step : now + step;
    return due;
  }

 private:
  static constexpr int mostSteps = 6;
  static constexpr Clock::duration step =
      Clock::duration(std::chrono::seconds(1)) / framesPerSecond;

  Clock::time_point next_;
};

}  // namespace zubbly
