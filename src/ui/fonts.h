// The game's fonts. How each looks is settled in assets/fonts.
#pragma once

#include <string_view>

namespace zubbly {

// Font files, for a SystemText.
inline constexpr const char* bubbleBold = "Bobbleboddy.ttf";
inline constexpr const char* bubbleLight = "Bobbleboddy_light.ttf";

// For a BitmapText, named by their chief use.
namespace fonts {
inline constexpr std::string_view body = "bubbleBitmap";
inline constexpr std::string_view label = "bubbleBitmap2";
inline constexpr std::string_view speech = "bubbleBitmap3";
inline constexpr std::string_view countdown = "bubbleBitmap4";
inline constexpr std::string_view price = "bubbleBitmapBrown";
inline constexpr std::string_view title = "bubbleBitmapRed";
inline constexpr std::string_view counter = "bubbleBitmapRed2";
inline constexpr std::string_view ribbon = "bubbleBitmapRed3";
}  // namespace fonts

}  // namespace zubbly
