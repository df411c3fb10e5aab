// The display configuration: the content area and the image scale that a screen gets.
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace zubbly {

// The picture is clipped to the content area, so there is no letterbox margin to lay out for: the
// top of the screen is y = 0, and the metrics hold however the window is resized.
struct Screen {
  static Screen forPixels(int pixelWidth, int pixelHeight);

  float width = 0;  // content units
  float height = 0;
  float contentScale = 1;  // pixels per content unit
  std::string_view scaleSuffix;
  float scaleForSuffix = 1;

  Vec2 centre() const { return {width / 2, height / 2}; }
  Size size() const { return {width, height}; }
  Rect area() const { return {0, 0, width, height}; }
};

}  // namespace zubbly
