// The arithmetic of hearts that come back by the clock. Times are seconds since the epoch.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "save/records.h"

namespace zubbly {

// How long the next heart takes, in seconds, by the number of hearts held.
inline constexpr std::array<int, maxHearts> heartIntervals{1200, 1500, 1800, 1800, 1800};

// The hearts after everything earned until `now`, with the countdown's start moved along.
HeartInfo refillHearts(HeartInfo info, std::int64_t now);

// 0 when the hearts are full. A clock that was set back gives more than one interval.
std::int64_t secondsToNextHeart(const HeartInfo& info, std::int64_t now);

std::int64_t heartsFullTime(const HeartInfo& info);

// "07:05" for 425 seconds.
std::string formatCountdown(std::int64_t seconds);

}  // namespace zubbly
