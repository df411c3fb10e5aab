/*
 * Renders the characters of a face, in coloured layers, onto a sheet, and writes the metrics that
 * set them in a line of text. prepareFont reads the face and hands back a key with a deferred
 * makeFont, which draws the supported characters one by one, crops them and adds them to the
 * sheet. Their records are made after packing, from the slot and the cropped area remembered for
 * each. Offsets and advances are in 1x pixels, while the drawn bitmaps and their crops are
 * masterScale times finer.
 */
#include <stb_truetype.h>

#include <cmath>
#include <span>

#include "bake/image_file.h"
#include "bake/job.h"
#include "bake/sheet.h"

namespace zubbly::bake {
namespace {

constexpr double smallestKerning = 0.15;  // in 1x pixels

// Printable ASCII and Latin-1, and the euro sign for prices.
std::vector<int> characters() {
  std::vector<int> codes;
  for (char32_t code = U' '; code <= U'~'; ++code) codes.push_back(code);
  // Starting at U+00A1 leaves out the control codes and the no-break space that come before it.
  for (char32_t code = U'¡'; code <= U'ÿ'; ++code) codes.push_back(code);
  codes.push_back(U'€');
  return codes;
}

// A dotted zero passes for an eight at the size of a price.
int shapeFor(int code, const Json& style) {
  return code == '0' && style.value("zeroAsO", false) ? 'O' : code;
}

double hundredths(double value) {
  return std::round(value * 100) / 100;
}

// A font file at one size, in 1x pixels from the pen on the baseline.
class Face {
 public:
  // stb_truetype keeps a pointer into these bytes and does not copy them, so `file` must outlive
  // the Face.
  Face(const std::string& file, double size) {
    if (!stbtt_InitFont(&font_, reinterpret_cast<const unsigned char*>(file.data()), 0)) {
      fail("the face is no font file");
    }
    scale_ = stbtt_ScaleForMappingEmToPixels(&font_, static_cast<float>(size));
  }

  // Index 0 is the face's glyph for missing characters.
  bool has(int code) const { return stbtt_FindGlyphIndex(&font_, code) != 0; }

  double capitalHeight() const {
    int top = 0;
    stbtt_GetCodepointBox(&font_, 'H', nullptr, nullptr, nullptr, &top);
    return top * scale_;
  }

  double advance(int code) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&font_, code, &advance, nullptr);
    return advance * scale_;
  }

  double kerning(int first, int second) const {
    return stbtt_GetCodepointKernAdvance(&font_, first, second) * scale_;
  }

  // Leaves the outline as the current path of the canvas. Cairo does not count the path as saved
  // state, so it survives cairo_restore, and the caller strokes it in 1x pixels instead of font
  // units. The vertical scale is negative because outlines count y upwards and the canvas counts
  // it downwards.
  void trace(cairo_t* canvas, int code, double drop) const {
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&font_, code, &vertices);
    cairo_save(canvas);
    cairo_translate(canvas, 0, drop);
    cairo_scale(canvas, scale_, -scale_);
    for (const stbtt_vertex& to : std::span(vertices, count)) {
      switch (to.type) {
        case STBTT_vmove: cairo_move_to(canvas, to.x, to.y); break;
        case STBTT_vline: cairo_line_to(canvas, to.x, to.y); break;
        case STBTT_vcubic: cairo_curve_to(canvas, to.cx, to.cy, to.cx1, to.cy1, to.x, to.y); break;
        default: fail("only faces with PostScript outlines are supported");
      }
    }
    cairo_restore(canvas);
    stbtt_FreeShape(&font_, vertices);
  }

 private:
  stbtt_fontinfo font_{};
  double scale_ = 0;
};

// One colour, or several from the top of the capitals down to the baseline.
void setPaint(cairo_t* canvas, const Json& colour, double capitalHeight) {
  // Doubling a lone colour keeps the divisor below at one instead of zero. Three stops land at 0,
  // 0.5 and 1. Past its ends the gradient repeats the end colours, so descenders take the last
  // one.
  const Json stops = colour.is_array() ? colour : Json::array({colour, colour});
  cairo_pattern_t* paint = cairo_pattern_create_linear(0, -capitalHeight, 0, 0);
  for (std::size_t stop = 0; stop < stops.size(); ++stop) {
    const int rgb = std::stoi(stops[stop].get<std::string>().substr(1), nullptr, 16);
    cairo_pattern_add_color_stop_rgb(paint, 1.0 * stop / (stops.size() - 1), (rgb >> 16) / 255.0,
                                     (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0);
  }
  cairo_set_source(canvas, paint);
  cairo_pattern_destroy(paint);
}

// Draws into a square three lines high, with the pen at the top of the line a third of the way in.
Bitmap drawGlyph(const Face& face, int code, const Json& layers, int lineHeight) {
  Bitmap bitmap(3 * lineHeight * masterScale, 3 * lineHeight * masterScale);
  const Canvas owner = bitmap.canvas();
  cairo_t* canvas = owner.get();
  cairo_scale(canvas, masterScale, masterScale);
  // Centres the capitals in the middle line: with a line height of 40 and capitals of 28, the
  // baseline is at 40 + 34 = 74, and the capitals fill 46 to 74 of the line's 40 to 80.
  cairo_translate(canvas, lineHeight, lineHeight + (lineHeight + face.capitalHeight()) / 2);
  cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
  for (const Json& layer : layers) {
    face.trace(canvas, code, layer.value("drop", 0.0));
    setPaint(canvas, layer.at("colour"), face.capitalHeight());
    // Half of a stroke falls inside the outline, so twice the width grows the shape by `grow`. The
    // fill then clears the path, and the next layer starts afresh on top.
    cairo_set_line_width(canvas, 2 * layer.value("grow", 0.0));
    cairo_stroke_preserve(canvas);
    cairo_fill(canvas);
  }
  return bitmap;
}

Json kerningPairs(const Face& face, const std::vector<int>& codes) {
  Json pairs = Json::array();
  for (const int first : codes) {
    for (const int second : codes) {
      // Pairs beyond ASCII are left out, which bounds the list at 95 by 95 entries.
      if (std::max(first, second) > '~') continue;
      const double amount = face.kerning(first, second);
      if (std::abs(amount) >= smallestKerning) pairs.push_back({first, second, hundredths(amount)});
    }
  }
  return pairs;
}

// `area` is the glyph's place on the sheet, and `kept` what was cut from drawGlyph's square.
Json describeGlyph(Area area, Area kept, const Json& style) {
  const int lineHeight = style.at("lineHeight");
  const double tracking = style.value("tracking", 0.0);
  // The pen stood at `lineHeight` in the square, so with a line height of 40 a crop starting at
  // 168 master pixels gives 168 / 4 - 40 = 2. Half the tracking goes before the glyph; the advance
  // holds the whole of it.
  return {{"x", area.x},
          {"y", area.y},
          {"width", area.width},
          {"height", area.height},
          {"xOffset", hundredths(kept.x / masterScale - lineHeight + tracking / 2)},
          {"yOffset", kept.y / masterScale - lineHeight}};
}

Outputs makeFont(const std::string& stem, const Json& style, const std::string& faceFile) {
  const Face face(faceFile, style.at("size"));
  const int lineHeight = style.at("lineHeight");
  const double tracking = style.value("tracking", 0.0);
  const auto [width, height] = style.at("sheet").get<std::array<int, 2>>();
  std::vector<int> codes = characters();
  // Dropped here, a character that the face lacks gets no drawing, record or kerning.
  std::erase_if(codes, [&](int code) { return !face.has(code); });

  Sheet sheet(width, height);
  std::map<int, std::pair<std::size_t, Area>> drawn;
  for (const int code : codes) {
    const Bitmap bitmap = drawGlyph(face, shapeFor(code, style), style.at("layers"), lineHeight);
    const Area ink = bitmap.visibleArea(masterScale);
    // A clear pixel all round lets the edge fade out instead of being cut by its rectangle.
    const Area kept{ink.x - masterScale, ink.y - masterScale, ink.width + 2 * masterScale,
                    ink.height + 2 * masterScale};
    drawn[code] = {sheet.add(bitmap.cropped(kept), false), kept};
  }
  sheet.pack();

  Json glyphs;
  for (const auto& [code, glyph] : drawn) {
    const auto& [slot, kept] = glyph;
    Json& record = glyphs[std::to_string(code)];
    record = describeGlyph(sheet.area(slot), kept, style);
    // A space has nothing to draw, so just its advance counts.
    if (code == ' ') record.update({{"width", 0}, {"height", 0}, {"xOffset", 0.0}, {"yOffset", 0}});
    record["advance"] = hundredths(face.advance(shapeFor(code, style)) + tracking);
  }
  Outputs outputs = sheet.images(stem + ".png");
  outputs[stem + ".json"] = Json{{"lineHeight", lineHeight},
                                 {"sheetWidth", width},
                                 {"sheetHeight", height},
                                 {"glyphs", glyphs},
                                 {"kerning", kerningPairs(face, codes)}}
                                .dump();
  return outputs;
}

}  // namespace

Work prepareFont(const Order& order, Sources&) {
  const std::string face =
      readFile(order.recipe.parent_path() / order.entry.at("face").get<std::string>());
  // The key holds the bytes of the face as well as the entry, so a changed font file is noticed
  // under the same name. The closure copies both, because it may run after `order` is gone.
  return {order.entry.dump() + face, [=] { return makeFont(order.name, order.entry, face); }};
}

}  // namespace zubbly::bake
