// Bitmaps as PNG and JPEG files, and the three scales in which the game asks for them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bake/bitmap.h"

namespace zubbly::bake {

constexpr std::array scales{1, 2, 4};
// Everything is drawn once at this scale and shrunk to the others.
constexpr int masterScale = scales.back();

// "a/b.png" at scale 2 is "a/b@2x.png".
std::string nameAtScale(std::string_view name, int scale);

std::string encodePng(const Bitmap& bitmap);
std::string encodeJpeg(const Bitmap& bitmap);
Bitmap decodeImage(std::string_view bytes);

}  // namespace zubbly::bake
