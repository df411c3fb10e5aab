// What the HUD's parts share: the width of a bar and the pulse that marks a change.
#pragma once

#include "engine/display_object.h"
#include "engine/screen.h"
#include "engine/timeline.h"

namespace zubbly {

// Bars and backgrounds are drawn 360 wide, and stretched only for a wider screen.
inline float backgroundWidth(const Screen& screen) {
  return std::max(360.0f, screen.width);
}

inline void pulse(DisplayObject& object, float peak = 1.2f) {
  constexpr Millis halfTime = 150;
  timeline(object.scope())
      .tween(object, {.scale = peak}, halfTime, ease::inOutQuad)
      .tween(object, {.scale = 1}, halfTime, ease::inOutQuad);
}

}  // namespace zubbly
