/*
 * Turns quads and polygons into screen triangles for one frame's DrawList. A shape first makes
 * sure that the last batch fits it, then appends its vertices to the one array that the batches
 * share, so the order of calls is the order in the list. The clip is open to callers, who set it
 * before they draw.
 */
#include "engine/canvas.h"

namespace zubbly {
namespace {

std::array<std::uint8_t, 4> toBytes(Colour colour) {
  const auto byte = [](float value) {
    // The added half rounds to the nearest: 0.5 gives 127.5 + 0.5, so 128.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
  };
  return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

}  // namespace

Canvas::Canvas(DrawList& list, Size content, Colour background)
    : clip{0, 0, content.width, content.height}, list_(list) {
  list.content = content;
  list.background = background;
  list.batches.clear();
  list.vertices.clear();
}

void Canvas::quad(const Transform& toScreen, const Rect& area,
                  const std::shared_ptr<Texture>& texture, const Rect& uv, Colour tint,
                  Blend blend) {
  // A turned quad is tested by its upright bounding box, so one just outside the clip may still be
  // added.
  if (tint.a <= 0 || toScreen.apply(area).intersection(clip).empty()) return;
  const auto colour = toBytes(tint);
  const auto corner = [&](float x, float y, float u, float v) {
    return Vertex{toScreen.apply(Vec2{x, y}), colour, {u, v}};
  };
  const Vertex topLeft = corner(area.left, area.top, uv.left, uv.top);
  const Vertex bottomRight = corner(area.right(), area.bottom(), uv.right(), uv.bottom());
  useBatch(texture, blend);
  addTriangle(topLeft, corner(area.right(), area.top, uv.right(), uv.top), bottomRight);
  addTriangle(topLeft, bottomRight, corner(area.left, area.bottom(), uv.left, uv.bottom()));
}

void Canvas::convexPolygon(const Transform& toScreen, std::span<const ColouredPoint> corners) {
  if (clip.empty()) return;
  const auto corner = [&](std::size_t i) {
    return Vertex{toScreen.apply(corners[i].position), toBytes(corners[i].colour), {}};
  };
  useBatch(nullptr, Blend::Normal);
  // A fan round corner 0, which is why the shape must be convex: four corners give 0-1-2 and
  // 0-2-3, and fewer than three give nothing.
  for (std::size_t i = 2; i < corners.size(); ++i) addTriangle(corner(0), corner(i - 1), corner(i));
}

void Canvas::useBatch(const std::shared_ptr<Texture>& texture, Blend blend) {
  auto& batches = list_.batches;
  // Neighbours alike in all three share a batch, even if they come from different objects.
  if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend ||
      batches.back().clip != clip) {
    batches.push_back({texture, blend, clip});
  }
}

// Counts into the last batch, so useBatch must have run before.
void Canvas::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  list_.vertices.insert(list_.vertices.end(), {a, b, c});
  list_.batches.back().vertexCount += 3;
}

}  // namespace zubbly
