/*
 * Drives the pacer with made-up times instead of a real clock, so two minutes of frames pass at
 * once. Each loop asks how long to wait, moves its own time on, begins a frame and reports it
 * shown, in that order. The tests then count the game steps, which should come to sixty a second
 * whatever the monitor's rate.
 */
#include "app/windowed/frame_pacer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/random.h"

namespace zubbly {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

Clock::time_point at(double millis) {
  return Clock::time_point(std::chrono::nanoseconds(std::llround(millis * 1e6)));
}

// For how many refreshes each step stays on a monitor that makes every picture wait for its turn.
// The program wakes up to 2 ms late, and takes 1 to 3 ms over a frame.
std::set<long> stepLengths(double trueRate) {
  constexpr double settled = 5000;
  constexpr double twoMinutes = 120'000;
  const double period = 1000 / trueRate;
  FramePacer pacer(at(0), static_cast<int>(std::lround(trueRate)));
  Random random(1, 1);
  std::set<long> lengths;
  long lastStepShown = 0;
  for (double now = 0; now < twoMinutes;) {
    now += static_cast<double>(pacer.untilNextFrame(at(now)).count()) + random.uniform(0, 2);
    const int steps = pacer.beginFrame(at(now));
    // The picture appears at the next whole refresh: at 60 Hz, one ready at 18 ms is shown at
    // refresh 2, about 33.3 ms.
    const auto refresh = std::lround(std::ceil((now + random.uniform(1, 3)) / period));
    now = static_cast<double>(refresh) * period;
    pacer.frameShown();
    for (int i = 0; i < steps; ++i) {
      // A second step in the same frame gets length 0, which would show up in the set as an uneven
      // beat.
      const long length = refresh - std::exchange(lastStepShown, refresh);
      if (now > settled) lengths.insert(length);
    }
  }
  return lengths;
}

TEST(FramePacer, KeepsAnEvenBeatOnMonitorsThatStrayFromTheirNominalRate) {
  // At 143.86 Hz a step is worth about 2.4 refreshes, so only a mix of 2 and 3 keeps time.
  const std::pair<double, std::set<long>> monitors[] = {
      {59.94, {1}}, {60, {1}}, {60.05, {1}}, {119.88, {2}}, {120.1, {2}}, {143.86, {2, 3}}};
  for (const auto& [rate, lengths] : monitors) EXPECT_EQ(stepLengths(rate), lengths) << rate;
}

TEST(FramePacer, KeepsRealTimeWhenNothingHoldsItBack) {
  for (const int rate : {0, 30, 60, 75, 144}) {
    FramePacer pacer(at(0), rate);
    int steps = 0;
    for (auto now = at(0); now < at(10'000); now += pacer.untilNextFrame(now)) {
      steps += pacer.beginFrame(now);
      pacer.frameShown();
    }
    EXPECT_NEAR(steps, 600, 5) << rate;
  }
}

TEST(FramePacer, MakesUpAMissedFrameButNotALongStall) {
  FramePacer pacer(at(0), 60);
  EXPECT_EQ(pacer.beginFrame(at(20)), 2);
  // The 8985 ms since the last frame are worth some 539 steps, but only 6 are made up.
  EXPECT_EQ(pacer.beginFrame(at(9005)), 6);
  EXPECT_GT(pacer.untilNextFrame(at(9005)), 0ms);
}

}  // namespace
}  // namespace zubbly
