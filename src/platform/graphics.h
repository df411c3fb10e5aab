// What the game asks of a graphics device: textures, lines of text, and triangles to show.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zubbly {

// A picture that a Graphics can draw. Making one is cheap: its pixels come when they are needed.
class Texture {
 public:
  virtual ~Texture() = default;
};

enum class Blend { Normal, Add };

struct Vertex {
  Vec2 position;  // content units
  std::array<std::uint8_t, 4> colour;
  Vec2 uv;

  bool operator==(const Vertex&) const = default;
};

// Consecutive triangles that are drawn alike.
struct DrawBatch {
  std::shared_ptr<Texture> texture;  // none: plain colour
  Blend blend = Blend::Normal;
  Rect clip;
  int vertexCount = 0;

  bool operator==(const DrawBatch&) const = default;
};

// One whole frame. Equal lists give equal pictures, so an unchanged frame need not be drawn.
struct DrawList {
  Size content;
  Colour background;
  std::vector<DrawBatch> batches;
  std::vector<Vertex> vertices;  // three to a triangle

  bool operator==(const DrawList&) const = default;
};

struct FontFace {
  std::filesystem::path file;
  int pixelSize = 0;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  // A file that turns out not to be a picture draws nothing.
  virtual std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) = 0;

  // Whether a picture is still on its way, so that drawing it now would hold up the frame.
  virtual bool isLoading() const { return false; }

  // One line of UTF-8 text, in white, and its size in pixels.
  virtual std::shared_ptr<Texture> renderText(const FontFace& font, const std::string& line) = 0;
  virtual Size measureText(const FontFace& font, const std::string& line) = 0;
};

}  // namespace zubbly
