/*
 * Computes easing curves without any state. Most out curves are an in curve turned about the
 * centre, 1 - f(1 - t), and the in-out curves join two half-size copies at t = 0.5.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace zubbly::ease {
namespace {

// Goes 10 % beyond the target.
constexpr float overshoot = 1.70158f;

// Stays below 0 until t = pull / (pull + 1), about 0.63 for `overshoot`, then climbs to 1.
float inBack(float t, float pull) {
  return t * t * ((pull + 1) * t - pull);
}

}  // namespace

float linear(float t) {
  return t;
}

float inQuad(float t) {
  return t * t;
}

float outQuad(float t) {
  return 1 - inQuad(1 - t);
}

float inOutQuad(float t) {
  return t < 0.5f ? inQuad(2 * t) / 2 : 1 - inQuad(2 - 2 * t) / 2;
}

float inExpo(float t) {
  return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float outExpo(float t) {
  return 1 - inExpo(1 - t);
}

float outBack(float t) {
  return 1 - inBack(1 - t, overshoot);
}

float inOutBack(float t) {
  // Each half is drawn at half height, so the pull is raised until the full curve dips by 20 %,
  // which leaves 10 %.
  constexpr float pull = overshoot * 1.525f;
  return t < 0.5f ? inBack(2 * t, pull) / 2 : 1 - inBack(2 - 2 * t, pull) / 2;
}

float outElastic(float t) {
  constexpr float period = 0.3f;
  // The decaying wave is still about 0.001 high at the end, so the target is set exactly.
  if (t >= 1) return 1;
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi_v<float> / period);
}

// A fall, then three parabolas of a quarter of the height each.
float outBounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return inQuad(x);
  if (x < 2) return inQuad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return inQuad(x - 2.25f) + 0.9375f;
  return inQuad(x - 2.625f) + 0.984375f;
}

}  // namespace zubbly::ease
