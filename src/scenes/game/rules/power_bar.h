// How far a path fills the power bar, whose four stretches are the four power levels.
#pragma once

#include <array>

#include "catalogue/level_record.h"

namespace zubbly {

// From the bar's left end: the start, the three power-up buttons and the far end.
inline constexpr std::array<float, maxPowerLevel + 2> powerBarMarks{0, 80, 155, 230, 290};

// The tiles, the hero's among them, of the shortest path that earns this level.
int pathLengthForLevel(const ComboThresholds& thresholds, int level);

// A long path runs past the next mark, and a very short one can give a length below zero.
float powerBarLength(const ComboThresholds& thresholds, int level, int pathLength);

}  // namespace zubbly
