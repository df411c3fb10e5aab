/*
 * Turns a size in pixels into a content area of at least 320 by 480 units with the same shape,
 * give or take a rounding, and then chooses the image scale from the pixels that fall on a unit.
 */
#include "engine/screen.h"

namespace zubbly {
namespace {

constexpr int leastWidth = 320;
constexpr int leastHeight = 480;
constexpr float doubleImagesFrom = 1.4f;
constexpr float quadrupleImagesFrom = 4;

int divideRoundingUp(int dividend, int divisor) {
  return (dividend + divisor - 1) / divisor;
}

}  // namespace

Screen Screen::forPixels(int pixelWidth, int pixelHeight) {
  const bool tall = pixelHeight * leastWidth > pixelWidth * leastHeight;
  Screen screen;
  // 1080 by 1920 pixels is tall: the width stays 320, the height is 614400 / 1080 rounded up, 569,
  // and the scale of about 3.37 picks "@2x".
  screen.width = tall ? leastWidth : divideRoundingUp(leastHeight * pixelWidth, pixelHeight);
  screen.height = tall ? divideRoundingUp(leastWidth * pixelHeight, pixelWidth) : leastHeight;
  screen.contentScale = std::min(pixelWidth / screen.width, pixelHeight / screen.height);
  if (screen.contentScale >= quadrupleImagesFrom) {
    screen.scaleSuffix = "@4x";
    screen.scaleForSuffix = 0.25f;
  } else if (screen.contentScale >= doubleImagesFrom) {
    screen.scaleSuffix = "@2x";
    screen.scaleForSuffix = 0.5f;
  }
  return screen;
}

}  // namespace zubbly
