// Texts, in a bitmap font or a font file. "\n" starts a new line; width and height follow the text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shape.h"
#include "platform/graphics.h"

namespace zubbly {

class BitmapFont;

struct TextLayout {
  float lineSpacing = 1;
  float wrapWidth = 0;  // above 0: lines are also broken between words to stay within it
  float fitWidth = 0;   // above 0: a text that would be wider is set smaller
};

// What the two kinds of text share: breaking into lines and centring them.
class Text : public Shape {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text);

  std::optional<Appearance> appearance() const override;

 protected:
  struct Line {
    std::string text;
    float width = 0;
    mutable std::shared_ptr<Texture> picture;  // for a kind that draws whole lines
  };

  Text(Engine& engine, const TextLayout& layout) : Shape(engine, {}), layout_(layout) {}

  void layOut(std::string text);
  virtual Size measure(const std::string& line) const = 0;
  virtual void drawLine(Canvas& canvas, const Transform& fromTopLeft, const Line& line,
                        Colour colour) const = 0;
  float lineHeight() const { return lineHeight_; }

 private:
  void addLines(std::string_view paragraph);
  void draw(Canvas& canvas, const Transform& toScreen, float opacity) const final;

  TextLayout layout_;
  std::string text_;
  std::vector<Line> lines_;
  float lineHeight_ = 0;
  float shrink_ = 1;
};

class BitmapText final : public Text {
 public:
  // `size` is the height of a line.
  BitmapText(Engine& engine, std::string_view font, std::string text, float size,
             const TextLayout& layout = {});

 private:
  Size measure(const std::string& line) const override;
  void drawLine(Canvas& canvas, const Transform& fromTopLeft, const Line& line,
                Colour colour) const override;

  std::shared_ptr<const BitmapFont> font_;
  float size_;
};

class SystemText final : public Text {
 public:
  // `font` names a font file among the resources; `size` is its em.
  SystemText(Engine& engine, std::string_view font, std::string text, float size,
             Colour colour = Colour::white(), const TextLayout& layout = {});

 private:
  Size measure(const std::string& line) const override;
  void drawLine(Canvas& canvas, const Transform& fromTopLeft, const Line& line,
                Colour colour) const override;

  FontFace face_;
  float unitsPerPixel_;
};

}  // namespace zubbly
