/*
 * Draws filled shapes by handing the canvas a quad or a convex outline in the shape's own
 * coordinates, together with the transform to the screen. Opacity is worked into the colours
 * first. A polygon keeps its corners as shares of its box, so a later change of width or height
 * stretches it.
 */
#include "engine/shape.h"

#include <array>

#include "engine/canvas.h"

namespace zubbly {
namespace {

constexpr int pointsPerCorner = 9;

Colour mix(Colour a, Colour b, float share) {
  return {std::lerp(a.r, b.r, share), std::lerp(a.g, b.g, share), std::lerp(a.b, b.b, share),
          std::lerp(a.a, b.a, share)};
}

}  // namespace

void Rectangle::draw(Canvas& canvas, const Transform& toScreen, float opacity) const {
  const Rect area = localBounds();
  const Colour colour = fill.faded(opacity);
  // Half the shorter side is the most a corner can take before the arcs would overlap.
  const float radius = std::min({cornerRadius, width / 2, height / 2});
  if (radius <= 0) return canvas.quad(toScreen, area, nullptr, {}, colour);

  const Rect inner{area.left + radius, area.top + radius, width - 2 * radius, height - 2 * radius};
  const std::array<Vec2, 4> pivots{{{inner.right(), inner.bottom()},
                                    {inner.left, inner.bottom()},
                                    {inner.left, inner.top},
                                    {inner.right(), inner.top}}};
  std::array<ColouredPoint, 4 * pointsPerCorner> outline;
  for (int i = 0; i < 4 * pointsPerCorner; ++i) {
    const int corner = i / pointsPerCorner;
    // Subtracting the corner makes each arc begin at the angle where the last one ended: points 0
    // to 8 cover 0 to 90 degrees, points 9 to 17 cover 90 to 180. The jump to the next pivot draws
    // the straight edge.
    const float degrees = 90.0f * static_cast<float>(i - corner) / (pointsPerCorner - 1);
    outline[i] = {Transform::of(pivots[corner], {1, 1}, degrees).apply(Vec2{radius, 0}), colour};
  }
  canvas.convexPolygon(toScreen, outline);
}

Polygon::Polygon(Engine& engine, std::vector<Vec2> corners, Colour top, Colour bottom)
    : Shape(engine, {}, top), corners_(std::move(corners)), bottom_(bottom) {
  // Starting from a corner keeps the origin out of the box. An empty list throws here, and the
  // corners must span some width and height, for both are divisors below.
  Rect box = Rect::between(corners_.at(0), corners_.at(0));
  for (Vec2 corner : corners_) box = box.including(Rect::between(corner, corner));
  width = box.width;
  height = box.height;
  for (Vec2& corner : corners_) {
    corner = {(corner.x - box.left) / width, (corner.y - box.top) / height};
  }
}

void Polygon::draw(Canvas& canvas, const Transform& toScreen, float opacity) const {
  const Rect area = localBounds();
  std::vector<ColouredPoint> points;
  for (Vec2 corner : corners_) {
    points.push_back({{area.left + corner.x * width, area.top + corner.y * height},
                      mix(fill, bottom_, corner.y).faded(opacity)});
  }
  canvas.convexPolygon(toScreen, points);
}

}  // namespace zubbly
