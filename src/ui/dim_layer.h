// The dark layer behind an overlay, which swallows every touch meant for what lies beneath.
#pragma once

#include "engine/easing.h"
#include "engine/shape.h"

namespace zubbly {

// Begins transparent, yet swallows touches from the start. Its parent's origin should be the top
// left corner of the screen.
class DimLayer : public Rectangle {
 public:
  static constexpr Millis fadeTime = 250;
  static constexpr float usualOpacity = 0.34f;

  DimLayer(Engine& engine, float opacity, Easing easing = ease::linear);

  void fadeIn(Millis time = fadeTime, Action onDone = {}) { fadeTo(1, time, std::move(onDone)); }
  void fadeOut(Millis time = fadeTime, Action onDone = {}) { fadeTo(0, time, std::move(onDone)); }

 private:
  void fadeTo(float goal, Millis time, Action onDone);

  Easing easing_;
  Task fade_;
};

}  // namespace zubbly
