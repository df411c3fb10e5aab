// Display objects with a size and a colour, and the plain ones among them.
#pragma once

#include <vector>

#include "engine/display_object.h"

namespace zubbly {

class Shape : public DisplayObject {
 public:
  Shape(Engine& engine, Size size, Colour fill = Colour::white())
      : DisplayObject(engine), width(size.width), height(size.height), fill(fill) {}

  float width;
  float height;
  Vec2 anchor{0.5f, 0.5f};  // the point of the shape that lies at (x, y); {0, 0} is top left
  Colour fill;              // tints a picture

  Rect localBounds() const override {
    return {-anchor.x * width, -anchor.y * height, width, height};
  }
};

class Rectangle : public Shape {
 public:
  using Shape::Shape;

  float cornerRadius = 0;

 protected:
  void draw(Canvas& canvas, const Transform& toScreen, float opacity) const override;
};

// A convex polygon, shaded from one colour at its top to another at its bottom.
class Polygon : public Shape {
 public:
  Polygon(Engine& engine, std::vector<Vec2> corners, Colour top, Colour bottom);

 protected:
  void draw(Canvas& canvas, const Transform& toScreen, float opacity) const override;

 private:
  std::vector<Vec2> corners_;  // as shares of the width and height
  Colour bottom_;
};

}  // namespace zubbly
