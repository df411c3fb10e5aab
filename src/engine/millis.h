// Game time, which advances in fixed steps whatever the monitor's rate.
#pragma once

namespace zubbly {

using Millis = double;

inline constexpr int framesPerSecond = 60;
inline constexpr Millis frameTime = 1000.0 / framesPerSecond;
inline constexpr Millis defaultTweenTime = 500;

// Sums of frames carry rounding errors; three frames must count as 50 ms.
inline constexpr Millis timeSlack = 0.001;

}  // namespace zubbly
