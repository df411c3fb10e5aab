/*
 * Reads a baked font's metrics once, in the constructor, and turns them into the units that layOut
 * needs: lengths are divided by the line height, places on the texture by the sheet's size. After
 * that the two lookups only read the maps.
 */
#include "engine/bitmap_font.h"

#include <nlohmann/json.hpp>

namespace zubbly {

BitmapFont::BitmapFont(const nlohmann::json& description, std::shared_ptr<Texture> texture)
    : texture_(std::move(texture)) {
  const float line = description.at("lineHeight");
  const float across = description.at("sheetWidth");
  const float down = description.at("sheetHeight");
  for (const auto& [code, glyph] : description.at("glyphs").items()) {
    const auto value = [&glyph = glyph](const char* key) { return glyph.at(key).get<float>(); };
    const float width = value("width");
    const float height = value("height");
    // With a line height of 40, an advance of 20 is stored as 0.5.
    glyphs_[std::stoi(code)] = {
        {value("xOffset") / line, value("yOffset") / line, width / line, height / line},
        {value("x") / across, value("y") / down, width / across, height / down},
        value("advance") / line};
  }
  for (const auto& pair : description.at("kerning")) {
    kerning_[{pair.at(0).get<int>(), pair.at(1).get<int>()}] = pair.at(2).get<float>() / line;
  }
  // Must follow the filling of glyphs_. In a font without a question mark the empty default stays,
  // so an unknown character does not move the pen.
  unknown_ = glyph('?');
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
  const auto found = glyphs_.find(character);
  return found == glyphs_.end() ? unknown_ : found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
  const auto found = kerning_.find({first, second});
  return found == kerning_.end() ? 0 : found->second;
}

}  // namespace zubbly
