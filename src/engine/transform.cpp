/*
 * Builds, combines and inverts affine maps held as two axes and an origin. The axes are where the
 * unit vectors land, so scale and rotation live in them and movement in the origin.
 */
#include "engine/transform.h"

#include <numbers>

namespace zubbly {

Transform Transform::of(Vec2 position, Vec2 scale, float degrees) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
  const Vec2 centre = apply(rect.centre());
  // Half the extent of the mapped rectangle: 50 by 20 turned by 90 degrees reaches 10 sideways and
  // 25 up and down.
  const Vec2 reach{(std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height)) / 2,
                   (std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)) / 2};
  return Rect::between(centre - reach, centre + reach);
}

std::optional<Vec2> Transform::undo(Vec2 point) const {
  const float area = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (area == 0) return std::nullopt;
  const Vec2 offset = point - origin;
  return Vec2{(offset.x * yAxis.y - offset.y * yAxis.x) / area,
              (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

Transform Transform::operator*(const Transform& inner) const {
  // The inner map is applied first. Its axes are directions, so they are turned without adding the
  // origin; its origin is a point and gets the full map.
  const auto turn = [this](Vec2 axis) { return xAxis * axis.x + yAxis * axis.y; };
  return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
}

}  // namespace zubbly
