// A baked font: glyph pictures on one texture, with their metrics.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/utf8.h"
#include "platform/geometry.h"

namespace zubbly {

class Texture;

// Lengths are in line heights, so that a text's size is its only scale.
class BitmapFont {
 public:
  BitmapFont(const nlohmann::json& description, std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // Calls place(area, uv) for each glyph of one line, and returns the line's width.
  template <typename Place>
  float layOut(std::string_view line, Place place) const {
    float pen = 0;
    char32_t previous = 0;
    while (!line.empty()) {
      const char32_t character = takeCharacter(line);
      const auto& [area, uv, advance] = glyph(character);
      pen += kerning(std::exchange(previous, character), character);
      place(Rect{pen + area.left, area.top, area.width, area.height}, uv);
      pen += advance;
    }
    return pen;
  }

 private:
  struct Glyph {
    Rect area;  // from the pen and the top of the line
    Rect uv;
    float advance = 0;
  };

  const Glyph& glyph(char32_t character) const;
  float kerning(char32_t first, char32_t second) const;

  std::shared_ptr<Texture> texture_;
  std::map<char32_t, Glyph> glyphs_;
  std::map<std::pair<char32_t, char32_t>, float> kerning_;
  Glyph unknown_;
};

}  // namespace zubbly
