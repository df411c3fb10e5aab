/*
 * Reads the description of a sheet of packed frames and answers where each frame lies. Names lead
 * to numbers, and numbers to a size, a place within a box and a part of the texture, all by way of
 * frame(), which checks the range. A name or number that is not there raises a ResourceError.
 */
#include "engine/image_sheet.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/resources.h"

namespace zubbly {

SheetDescriptor SheetDescriptor::fromJson(const nlohmann::json& json) {
  const auto& sheet = json.at("sheet");
  SheetDescriptor descriptor;
  descriptor.sheet.sheetContentWidth = sheet.at("sheetContentWidth");
  descriptor.sheet.sheetContentHeight = sheet.at("sheetContentHeight");
  for (const auto& frame : sheet.at("frames")) {
    const Rect packed{frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")};
    // A frame without source values counts as untrimmed: its offset is 0 and its full size is the
    // packed one.
    descriptor.sheet.frames.push_back(
        {packed,
         {frame.value("sourceX", 0.0f), frame.value("sourceY", 0.0f)},
         {frame.value("sourceWidth", packed.width), frame.value("sourceHeight", packed.height)}});
  }
  for (const auto& [name, number] : json.at("frameIndex").items()) {
    descriptor.frameIndex.emplace(name, number.get<int>());
  }
  return descriptor;
}

// Answers nothing for an unknown name, where ImageSheet::frameNumber throws.
std::optional<int> SheetDescriptor::getFrameIndex(std::string_view name) const {
  const auto found = frameIndex.find(name);
  if (found == frameIndex.end()) return std::nullopt;
  return found->second;
}

ImageSheet::ImageSheet(std::string image, std::shared_ptr<Texture> texture,
                       SheetDescriptor descriptor, float unitsPerPixel)
    : image_(std::move(image)),
      texture_(std::move(texture)),
      descriptor_(std::move(descriptor)),
      unitsPerPixel_(unitsPerPixel) {}

const SheetFrame& ImageSheet::frame(int number) const {
  if (number < 1 || number > frameCount()) {
    throw ResourceError(fmt::format("{} has no frame {}", image_, number));
  }
  // Numbers count from 1, so frame 1 is at index 0.
  return descriptor_.sheet.frames[number - 1];
}

int ImageSheet::frameNumber(std::string_view name) const {
  if (const auto number = descriptor_.getFrameIndex(name)) return *number;
  throw ResourceError(fmt::format("{} has no frame \"{}\"", image_, name));
}

std::string ImageSheet::frameName(int number) const {
  // Searches the names one by one. If several share a number, the first in the map's order is
  // given.
  for (const auto& [name, each] : descriptor_.frameIndex) {
    if (each == number) return name;
  }
  throw ResourceError(fmt::format("{} has no name for frame {}", image_, number));
}

Size ImageSheet::frameSize(int number) const {
  // The untrimmed size, so frames trimmed differently keep a common box. At 0.5 units per pixel,
  // 128 pixels become 64 units.
  const Size pixels = frame(number).sourceSize;
  return {pixels.width * unitsPerPixel_, pixels.height * unitsPerPixel_};
}

Rect ImageSheet::frameArea(int number, const Rect& box) const {
  const auto& [packed, source, sourceSize] = frame(number);
  // Shrinks the box to the part that was packed. A source 100 wide, trimmed to 60 from x = 20 and
  // shown in a box 50 wide, has a scale of 0.5, so it starts 10 in and is 30 wide.
  const float across = box.width / sourceSize.width;
  const float down = box.height / sourceSize.height;
  return {box.left + source.x * across, box.top + source.y * down, packed.width * across,
          packed.height * down};
}

Rect ImageSheet::frameUv(int number) const {
  const Rect& packed = frame(number).packed;
  const float width = descriptor_.sheet.sheetContentWidth;
  const float height = descriptor_.sheet.sheetContentHeight;
  // Only the ratio counts: a frame at 256 on a sheet 1024 wide starts at 0.25, whatever the
  // texture's own resolution.
  return {packed.left / width, packed.top / height, packed.width / width, packed.height / height};
}

}  // namespace zubbly
