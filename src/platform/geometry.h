// Points, rectangles and colours. x grows to the right and y downwards.
#pragma once

#include <algorithm>
#include <cmath>

namespace zubbly {

// Plain float values for positions, sizes, areas and colours, compared exactly and without
// tolerance. Rect stores a corner and a size; intersection() and including() work out two corners
// and hand them to between(), which does not check their order. A Rect can therefore have a
// negative size, and callers ask empty() before relying on one.
struct Vec2 {
  float x = 0;
  float y = 0;

  float length() const { return std::sqrt(x * x + y * y); }

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;

  static Rect between(Vec2 topLeft, Vec2 bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  }

  float right() const { return left + width; }
  float bottom() const { return top + height; }
  Vec2 centre() const { return {left + width / 2, top + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }

  // All four edges count as inside, so a point on the border of two neighbours lies in both.
  bool contains(Vec2 point) const {
    return point.x >= left && point.x <= right() && point.y >= top && point.y <= bottom();
  }
  // Areas that do not meet give a negative size: spans 0 to 10 and 20 to 30 make left 20 and width
  // -10, which empty() reports.
  Rect intersection(const Rect& other) const {
    return between({std::max(left, other.left), std::max(top, other.top)},
                   {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
  }
  Rect including(const Rect& other) const {
    return between({std::min(left, other.left), std::min(top, other.top)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
  }
  bool operator==(const Rect&) const = default;
};

// Each component runs from 0 to 1.
struct Colour {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes components from 0 to 255 and leaves alpha at 1: rgb(255, 0, 51) is {1, 0, 0.2, 1}.
  static constexpr Colour rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255}; }
  static constexpr Colour white() { return {1, 1, 1}; }
  static constexpr Colour black() { return {0, 0, 0}; }

  constexpr Colour faded(float opacity) const { return {r, g, b, a * opacity}; }
  bool operator==(const Colour&) const = default;
};

}  // namespace zubbly
