// The size of whatever fills the screen behind the rest.
#pragma once

#include <algorithm>

#include "engine/screen.h"

namespace zubbly {

// Backgrounds and bars are drawn for this size, and stretched only for a larger screen.
inline Size backgroundSize(const Screen& screen) {
  constexpr Size drawnFor{360, 572};
  return {std::max(drawnFor.width, screen.width), std::max(drawnFor.height, screen.height)};
}

}  // namespace zubbly
