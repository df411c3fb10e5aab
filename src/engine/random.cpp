/*
 * Steps a 64-bit state by a multiplication and an addition, and scrambles the old state into 32
 * bits. Each call advances the state, so equal results need equal calls in equal order.
 */
#include "engine/random.h"

#include <bit>

namespace zubbly {

// The lowest bit is set because the increment must be odd for the state to run through its full
// period.
Random::Random(std::uint64_t seed, std::uint64_t stream) : increment_(stream << 1 | 1) {
  next();
  state_ += seed;
  next();
}

std::uint32_t Random::next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27),
                   static_cast<int>(old >> 59));
}

int Random::between(int lowest, int highest) {
  const auto count = static_cast<std::uint64_t>(highest - lowest) + 1;
  // Scales instead of taking a remainder: for 1 to 6, a draw of 2^31 gives 2^31 * 6 >> 32 = 3,
  // hence 4.
  return lowest + static_cast<int>(next() * count >> 32);
}

float Random::uniform(float lowest, float highest) {
  // 24 bits fit a float exactly, so the fraction stays below 1.
  const float fraction = static_cast<float>(next() >> 8) / (1 << 24);
  return lowest + (highest - lowest) * fraction;
}

}  // namespace zubbly
