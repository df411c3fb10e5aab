// Turns quads and polygons into a DrawList, leaving out what cannot be seen.
#pragma once

#include <memory>
#include <span>

#include "engine/transform.h"
#include "platform/graphics.h"

namespace zubbly {

struct ColouredPoint {
  Vec2 position;
  Colour colour;
};

class Canvas {
 public:
  static constexpr Rect wholeTexture{0, 0, 1, 1};

  // Empties the list, keeping its memory.
  Canvas(DrawList& list, Size content, Colour background);

  Rect clip;

  void quad(const Transform& toScreen, const Rect& area, const std::shared_ptr<Texture>& texture,
            const Rect& uv, Colour tint, Blend blend = Blend::Normal);
  void convexPolygon(const Transform& toScreen, std::span<const ColouredPoint> corners);

 private:
  void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  void useBatch(const std::shared_ptr<Texture>& texture, Blend blend);

  DrawList& list_;
};

}  // namespace zubbly
