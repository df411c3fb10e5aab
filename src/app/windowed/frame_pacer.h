// Says when the next frame begins, and how many fixed steps of the game's logic belong to it.
#pragma once

#include <chrono>

namespace zubbly {

// A timer that runs beside a monitor beats against it: now and then a step is shown twice and
// another not at all. So there is one frame to each refresh, and steps are dealt out by counting
// frames. While pictures are shown the timer runs a shade fast, until it is the monitor that holds
// each frame back; the game then follows the monitor's true rate.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // `refreshRate` is the monitor's, in whole hertz; 0 when it is not known.
  FramePacer(Clock::time_point now, int refreshRate);

  std::chrono::milliseconds untilNextFrame(Clock::time_point now) const;
  bool isDue(Clock::time_point now) const { return now >= due_; }

  // Begins the frame that is due and answers its steps, which on a fast monitor may be none.
  // After a long stall the game slows down rather than leaping ahead.
  int beginFrame(Clock::time_point now);
  // The frame has gone to the monitor.
  void frameShown() { due_ += pull_; }

 private:
  int refreshRate_;
  Clock::duration period_;
  Clock::time_point due_;
  Clock::duration pull_{};
  int owed_ = 0;  // in steps / refreshRate_
};

}  // namespace zubbly
