/*
 * Implements the pixel work behind atlases and contact sheets: finding what shows, cropping,
 * shrinking, pasting and lending the pixels to Cairo. Colours stay premultiplied throughout, so
 * channels can be averaged or copied without regard to alpha. Cropping is a paste at a negative
 * offset into a new, transparent bitmap.
 */
#include "bake/bitmap.h"

#include <algorithm>
#include <bit>

namespace zubbly::bake {
namespace {

// Cairo keeps ARGB32 as native 32-bit words; blue comes first in memory, as in Pixel, just on
// little-endian processors.
static_assert(std::endian::native == std::endian::little);

// The faint tail of a blur is not worth room in an atlas.
constexpr int faintestVisibleAlpha = 3;

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

bool Bitmap::isOpaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.alpha == 255; });
}

Area Bitmap::visibleArea(int grid) const {
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).alpha < faintestVisibleAlpha) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return {0, 0, grid, grid};
  // Snapping the start first lets the size make up for it. On a grid of 4, columns 5 to 10 give
  // left 4 and a width of roundUp(7, 4) = 8. The area may reach past the bitmap, and cropped()
  // leaves that part transparent.
  left -= left % grid;
  top -= top % grid;
  return {left, top, roundUp(right - left, grid), roundUp(bottom - top, grid)};
}

Bitmap Bitmap::cropped(Area area) const {
  Bitmap result(area.width, area.height);
  result.paste(*this, -area.x, -area.y, 0);
  return result;
}

Bitmap Bitmap::shrunk(int factor) const {
  if (factor == 1) return *this;
  Bitmap result(width_ / factor, height_ / factor);
  const int samples = factor * factor;
  // Adding half the samples rounds to nearest: with a factor of 2, a sum of 10 gives (10 + 2) / 4
  // = 3. Columns and rows that do not fill a whole block are dropped.
  const auto mean = [&](int sum) { return std::uint8_t((sum + samples / 2) / samples); };
  for (int y = 0; y < result.height_; ++y) {
    for (int x = 0; x < result.width_; ++x) {
      int blue = 0, green = 0, red = 0, alpha = 0;
      for (int row = y * factor; row < (y + 1) * factor; ++row) {
        for (int column = x * factor; column < (x + 1) * factor; ++column) {
          const Pixel pixel = at(column, row);
          blue += pixel.blue;
          green += pixel.green;
          red += pixel.red;
          alpha += pixel.alpha;
        }
      }
      result.at(x, y) = {mean(blue), mean(green), mean(red), mean(alpha)};
    }
  }
  return result;
}

void Bitmap::paste(const Bitmap& source, int left, int top, int extrusion) {
  // Pixels are replaced, not blended, and what falls outside this bitmap is cut off. A source 10
  // wide at 20 with an extrusion of 2 covers columns 18 to 31; clamping makes 18 and 19 repeat its
  // column 0.
  const int right = std::min(width_, left + source.width_ + extrusion);
  const int bottom = std::min(height_, top + source.height_ + extrusion);
  for (int y = std::max(0, top - extrusion); y < bottom; ++y) {
    const int row = std::clamp(y - top, 0, source.height_ - 1);
    for (int x = std::max(0, left - extrusion); x < right; ++x) {
      at(x, y) = source.at(std::clamp(x - left, 0, source.width_ - 1), row);
    }
  }
}

// Borrows the pixels without copying them, so the bitmap must outlive the surface and whatever
// still refers to it.
Surface Bitmap::surface() {
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                              CAIRO_FORMAT_ARGB32, width_, height_,
                                              width_ * static_cast<int>(sizeof(Pixel))),
          cairo_surface_destroy};
}

Canvas Bitmap::canvas() {
  // The temporary surface may go at once, because the Cairo context keeps a reference of its own.
  return {cairo_create(surface().get()), cairo_destroy};
}

}  // namespace zubbly::bake
