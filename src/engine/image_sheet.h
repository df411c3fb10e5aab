// A sprite atlas: its descriptor, and the sheet that joins the descriptor to the packed image.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zubbly {

class Texture;

// In pixels of the descriptor's scale.
struct SheetFrame {
  Rect packed;  // in the image
  Vec2 source;  // where that rectangle sits in the untrimmed box
  Size sourceSize;
};

struct SheetLayout {
  std::vector<SheetFrame> frames;
  float sheetContentWidth = 0;
  float sheetContentHeight = 0;
};

struct SheetDescriptor {
  static SheetDescriptor fromJson(const nlohmann::json& json);

  SheetLayout sheet;
  std::map<std::string, int, std::less<>> frameIndex;

  const SheetLayout& getSheet() const { return sheet; }
  std::optional<int> getFrameIndex(std::string_view name) const;
};

enum class SheetLoadMode { BaseDescriptor, SuffixDescriptor };

// Frames count from 1. Every size is in content units whatever the load mode: the sheet applies
// scaleForSuffix itself, so no object drawn from it needs scaling.
class ImageSheet {
 public:
  ImageSheet(std::string image, std::shared_ptr<Texture> texture, SheetDescriptor descriptor,
             float unitsPerPixel);

  const std::string& image() const { return image_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  int frameCount() const { return static_cast<int>(descriptor_.sheet.frames.size()); }

  // These throw ResourceError for a frame that the atlas lacks.
  int frameNumber(std::string_view name) const;
  std::string frameName(int number) const;
  Size frameSize(int number) const;  // the untrimmed box

  // The part of `box` that the frame's pixels cover, and where they are in the texture.
  Rect frameArea(int number, const Rect& box) const;
  Rect frameUv(int number) const;

 private:
  const SheetFrame& frame(int number) const;

  std::string image_;
  std::shared_ptr<Texture> texture_;
  SheetDescriptor descriptor_;
  float unitsPerPixel_;
};

using SheetRef = std::shared_ptr<const ImageSheet>;

}  // namespace zubbly
