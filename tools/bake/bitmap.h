// Pixels in memory, and a Cairo context that draws on them.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zubbly::bake {

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Cairo's layout on a little-endian processor; the colour is premultiplied by the alpha.
struct Pixel {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t alpha = 0;

  bool operator==(const Pixel&) const = default;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

class Bitmap {
 public:
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
  Pixel at(int x, int y) const { return pixels_[y * width_ + x]; }
  bool operator==(const Bitmap&) const = default;

  bool isOpaque() const;
  // The smallest area on multiples of `grid` that holds all that shows; one cell if nothing does.
  Area visibleArea(int grid) const;

  Bitmap cropped(Area area) const;
  Bitmap shrunk(int factor) const;
  // Copies `source` here, repeating its outermost pixels `extrusion` times around it.
  void paste(const Bitmap& source, int left, int top, int extrusion);

  Surface surface();
  Canvas canvas();

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

constexpr int roundUp(int value, int grid) {
  return (value + grid - 1) / grid * grid;
}

}  // namespace zubbly::bake
