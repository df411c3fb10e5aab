#include "app/windowed/frame_pacer.h"

#include <algorithm>

#include "engine/millis.h"

namespace zubbly {
namespace {

constexpr int mostSteps = 6;
// One part in this many: more than any monitor strays from its nominal rate, too little to feel.
constexpr int strongestPull = 200;

}  // namespace

FramePacer::FramePacer(Clock::time_point now, int refreshRate)
    : refreshRate_(refreshRate > 0 ? refreshRate : framesPerSecond),
      period_(Clock::duration(std::chrono::seconds(1)) / refreshRate_),
      due_(now) {}

std::chrono::milliseconds FramePacer::untilNextFrame(Clock::time_point now) const {
  return std::chrono::ceil<std::chrono::milliseconds>(std::max(due_ - now, Clock::duration{}));
}

int FramePacer::beginFrame(Clock::time_point now) {
  const auto missed = (now - due_) / period_;
  const auto late = (now - due_) % period_;
  due_ += (missed + 1) * period_;
  // Half a period late is as far as can be from both waiting and missing a frame.
  pull_ = std::clamp(late - period_ / 2, -period_ / strongestPull, period_ / strongestPull);

  const auto owed = owed_ + (missed + 1) * framesPerSecond;
  owed_ = static_cast<int>(owed % refreshRate_);
  return static_cast<int>(std::min<Clock::rep>(owed / refreshRate_, mostSteps));
}

}  // namespace zubbly
