// The swell with which a part of the HUD marks a change.
#pragma once

#include "engine/display_object.h"
#include "engine/timeline.h"

namespace zubbly {

inline void pulse(DisplayObject& object, float peak = 1.2f) {
  constexpr Millis halfTime = 150;
  timeline(object.scope())
      .tween(object, {.scale = peak}, halfTime, ease::inOutQuad)
      .tween(object, {.scale = 1}, halfTime, ease::inOutQuad);
}

}  // namespace zubbly
