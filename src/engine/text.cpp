/*
 * Breaks a text into measured lines and draws them centred beneath each other. Laying out stores
 * the lines, their widths and a common shrink factor; drawing places each line with these and
 * leaves the glyphs to the kind of text. Measuring is virtual and needs the font, so the
 * constructors of the two kinds call layOut themselves, once their fields are set.
 */
#include "engine/text.h"

#include "engine/bitmap_font.h"
#include "engine/canvas.h"
#include "engine/engine.h"

namespace zubbly {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Yields one piece more than there are separators, empty ones included, so the result has at
  // least one.
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace

void Text::setText(std::string text) {
  if (text != text_) layOut(std::move(text));
}

std::optional<Appearance> Text::appearance() const {
  return Appearance{.text = text_};
}

void Text::layOut(std::string text) {
  // Stored first, because the paragraphs are views into text_.
  text_ = std::move(text);
  lines_.clear();
  for (std::string_view paragraph : split(text_, '\n')) addLines(paragraph);

  lineHeight_ = measure("").height;
  // There is a widest line even for an empty text, which gives one empty line.
  const float widest = std::ranges::max_element(lines_, {}, &Line::width)->width;
  // A widest line of 250 with a fitWidth of 200 shrinks the whole text to 0.8.
  shrink_ = layout_.fitWidth > 0 && widest > layout_.fitWidth ? layout_.fitWidth / widest : 1;
  width = widest * shrink_;
  // Spacing counts between lines, not after the last: three lines of 20 at a spacing of 1.5 are 20
  // * (1 + 3) = 80 high.
  height =
      lineHeight_ * (1 + layout_.lineSpacing * static_cast<float>(lines_.size() - 1)) * shrink_;
}

void Text::addLines(std::string_view paragraph) {
  const auto add = [this](const std::string& line) {
    lines_.push_back({line, measure(line).width});
  };
  if (layout_.wrapWidth <= 0) return add(std::string(paragraph));

  std::string line;
  for (std::string_view word : split(paragraph, ' ')) {
    std::string longer = (line.empty() ? line : line + ' ').append(word);
    // A word too wide by itself stays whole on its own line; testing for an empty line also avoids
    // a blank one before it.
    if (!line.empty() && measure(longer).width > layout_.wrapWidth) {
      add(line);
      longer = word;
    }
    line = std::move(longer);
  }
  add(line);
}

void Text::draw(Canvas& canvas, const Transform& toScreen, float opacity) const {
  const Rect area = localBounds();
  float top = area.top;
  for (const Line& line : lines_) {
    const float left = area.left + (width - line.width * shrink_) / 2;
    const Transform fromTopLeft = toScreen * Transform::of({left, top}, {shrink_, shrink_}, 0);
    // An empty line draws nothing but still takes up its height.
    if (!line.text.empty()) drawLine(canvas, fromTopLeft, line, fill.faded(opacity));
    top += lineHeight_ * layout_.lineSpacing * shrink_;
  }
}

BitmapText::BitmapText(Engine& engine, std::string_view font, std::string text, float size,
                       const TextLayout& layout)
    : Text(engine, layout), font_(engine.resources().bitmapFont(font)), size_(size) {
  layOut(std::move(text));
}

Size BitmapText::measure(const std::string& line) const {
  // The font lays out at a size of 1 and the result is scaled; here the glyph areas are ignored
  // and just the width is used.
  return {font_->layOut(line, [](const Rect&, const Rect&) {}) * size_, size_};
}

void BitmapText::drawLine(Canvas& canvas, const Transform& fromTopLeft, const Line& line,
                          Colour colour) const {
  const Transform toScreen = fromTopLeft * Transform::of({}, {size_, size_}, 0);
  font_->layOut(line.text, [&](const Rect& area, const Rect& uv) {
    canvas.quad(toScreen, area, font_->texture(), uv, colour);
  });
}

SystemText::SystemText(Engine& engine, std::string_view font, std::string text, float size,
                       Colour colour, const TextLayout& layout)
    : Text(engine, layout),
      face_{engine.resources().path(font),
            static_cast<int>(std::ceil(size * engine.screen().contentScale))},
      unitsPerPixel_(size / static_cast<float>(face_.pixelSize)) {
  fill = colour;
  layOut(std::move(text));
}

Size SystemText::measure(const std::string& line) const {
  const Size pixels = engine().host().graphics.measureText(face_, line);
  return {pixels.width * unitsPerPixel_, pixels.height * unitsPerPixel_};
}

void SystemText::drawLine(Canvas& canvas, const Transform& fromTopLeft, const Line& line,
                          Colour colour) const {
  // Rendered on the first draw and kept with the line; a new layout drops it along with the line.
  if (!line.picture) line.picture = engine().host().graphics.renderText(face_, line.text);
  canvas.quad(fromTopLeft, {0, 0, line.width, lineHeight()}, line.picture, Canvas::wholeTexture,
              colour);
}

}  // namespace zubbly
