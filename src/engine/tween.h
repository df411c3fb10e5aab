// Where a tween takes a display object, described apart from its playing.
#pragma once

#include <optional>

namespace zubbly {

class DisplayObject;

// The properties left out stay as they are. Designators go in this order.
struct TweenTo {
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> scale;  // both axes
  std::optional<float> xScale;
  std::optional<float> yScale;
  std::optional<float> rotation;
  std::optional<float> alpha;
  std::optional<float> width;  // shapes only
  std::optional<float> height;
};

// The object's present values of the properties that `to` names.
TweenTo tweenStart(DisplayObject& object, const TweenTo& to);
void applyTween(DisplayObject& object, const TweenTo& from, const TweenTo& to, float share);

}  // namespace zubbly
