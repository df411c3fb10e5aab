// One event of a finger on the screen.
#pragma once

#include <functional>

#include "platform/geometry.h"

namespace zubbly {

// Cancelled: the touch was taken away, by a scene change, an alert or the system.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // on the screen, in content units
  Vec2 start;     // where the finger came down

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// Answers whether it has consumed the touch.
using TouchListener = std::function<bool(const Touch&)>;

// The listener of everything that blocks what lies beneath it.
inline bool swallowTouch(const Touch&) {
  return true;
}

}  // namespace zubbly
