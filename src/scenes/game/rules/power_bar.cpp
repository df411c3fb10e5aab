#include "scenes/game/rules/power_bar.h"

#include <cmath>

namespace zubbly {
namespace {

constexpr float gapBeforeMark = 4;
// For a level whose next threshold is no higher than its own.
constexpr int fallbackSpan = 4;

}  // namespace

int pathLengthForLevel(const ComboThresholds& thresholds, int level) {
  return level == 0 ? 0 : thresholds.at(level - 1) + 1;
}

float powerBarLength(const ComboThresholds& thresholds, int level, int pathLength) {
  const int lowest = pathLengthForLevel(thresholds, level);
  const int span = pathLengthForLevel(thresholds, level + 1) - lowest;
  const float share =
      static_cast<float>(pathLength - lowest) / static_cast<float>(span > 0 ? span : fallbackSpan);
  return std::lerp(powerBarMarks.at(level), powerBarMarks.at(level + 1), share) - gapBeforeMark;
}

}  // namespace zubbly
