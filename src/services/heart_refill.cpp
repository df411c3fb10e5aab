/*
 * Works out earned hearts and waiting times from a count and the time its countdown began.
 */
#include "services/heart_refill.h"

#include <fmt/format.h>

#include <numeric>

namespace zubbly {

HeartInfo refillHearts(HeartInfo info, std::int64_t now) {
  while (info.hearts < maxHearts && secondsToNextHeart(info, now) <= 0) {
    // The interval is chosen by the old count, before it goes up. From 3 hearts at time 1000,
    // `now` 3000 gives 4 hearts counting from 2800, with 1600 seconds left.
    info.heartTime += heartIntervals[info.hearts++];
  }
  return info.hearts < maxHearts ? info : HeartInfo{};
}

std::int64_t secondsToNextHeart(const HeartInfo& info, std::int64_t now) {
  return info.hearts < maxHearts ? info.heartTime + heartIntervals[info.hearts] - now : 0;
}

std::int64_t heartsFullTime(const HeartInfo& info) {
  return std::accumulate(heartIntervals.begin() + info.hearts, heartIntervals.end(),
                         info.heartTime);
}

std::string formatCountdown(std::int64_t seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace zubbly
