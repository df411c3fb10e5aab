#include "engine/canvas.h"

namespace zubbly {
namespace {

std::array<std::uint8_t, 4> toBytes(Colour colour) {
  const auto byte = [](float value) {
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
  list.indices.clear();
}

void Canvas::quad(const Transform& toScreen, const Rect& area,
                  const std::shared_ptr<Texture>& texture, const Rect& uv, Colour tint,
                  Blend blend) {
  if (tint.a <= 0 || toScreen.apply(area).intersection(clip).empty()) return;
  const auto colour = toBytes(tint);
  const auto corner = [&](float x, float y, float u, float v) {
    list_.vertices.push_back({toScreen.apply(Vec2{x, y}), colour, {u, v}});
  };
  corner(area.left, area.top, uv.left, uv.top);
  corner(area.right(), area.top, uv.right(), uv.top);
  corner(area.right(), area.bottom(), uv.right(), uv.bottom());
  corner(area.left, area.bottom(), uv.left, uv.bottom());
  addFan(texture, blend, 4);
}

void Canvas::convexPolygon(const Transform& toScreen, std::span<const ColouredPoint> corners) {
  if (corners.size() < 3 || clip.empty()) return;
  for (const ColouredPoint& corner : corners) {
    list_.vertices.push_back({toScreen.apply(corner.position), toBytes(corner.colour), {}});
  }
  addFan(nullptr, Blend::Normal, static_cast<int>(corners.size()));
}

// Makes triangles of the last `cornerCount` vertices.
void Canvas::addFan(const std::shared_ptr<Texture>& texture, Blend blend, int cornerCount) {
  auto& batches = list_.batches;
  if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend ||
      batches.back().clip != clip) {
    batches.push_back({texture, blend, clip});
  }
  const int first = static_cast<int>(list_.vertices.size()) - cornerCount;
  for (int corner = 2; corner < cornerCount; ++corner) {
    list_.indices.insert(list_.indices.end(), {first, first + corner - 1, first + corner});
    batches.back().indexCount += 3;
  }
}

}  // namespace zubbly
