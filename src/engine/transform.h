// A 2D affine map from an object's own coordinates to those around it.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace zubbly {

struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns clockwise by `degrees`, then moves.
  static Transform of(Vec2 position, Vec2 scale, float degrees);

  Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  // The upright rectangle round the mapped one.
  Rect apply(const Rect& rect) const;
  // The point that maps to `point`; none where a scale of 0 has flattened the plane.
  std::optional<Vec2> undo(Vec2 point) const;

  Transform operator*(const Transform& inner) const;
};

}  // namespace zubbly
