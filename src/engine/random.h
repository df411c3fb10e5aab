// A seeded generator (PCG32) whose output is the same on every compiler.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/millis.h"

namespace zubbly {

// In whole milliseconds.
struct DelayRange {
  int soonest = 0;
  int latest = 0;
};

class Random {
 public:
  // Generators with one seed and different streams are independent.
  explicit Random(std::uint64_t seed, std::uint64_t stream = 0);

  std::uint32_t next();
  // Both ends included.
  int between(int lowest, int highest);
  Millis delay(DelayRange range) { return between(range.soonest, range.latest); }
  // From lowest up to, but not including, highest.
  float uniform(float lowest, float highest);

  // One element of a list that is not empty.
  template <typename List>
  decltype(auto) pick(List& list) {
    return list[between(0, static_cast<int>(std::size(list)) - 1)];
  }

  template <typename List>
  void shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
      std::swap(list[i], list[between(0, i)]);
    }
  }

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_;
};

}  // namespace zubbly
