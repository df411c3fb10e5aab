/*
 * Turns a recipe entry into one SVG text and renders that text through librsvg. The entry first
 * has its gaps filled by withDefaults; composeShot then picks the view and flattens the posed
 * drawing, and render works from the resulting Shot alone. Sizes stay in content units until
 * render multiplies them by the scale.
 */
#include "bake/shot.h"

#include <librsvg/rsvg.h>

#include <cmath>

#include "bake/flatten.h"
#include "bake/svg_tag.h"

namespace zubbly::bake {
namespace {

using Size = std::array<double, 2>;
using View = std::array<double, 4>;

// A blur needs what lies just outside the box, or neighbouring tiles would not match.
constexpr int filterMargin = 12;
constexpr double longestSide = 4096;

void checkKeys(const Json& entry) {
  constexpr std::array known{"draw",  "view",  "size", "zoom", "motion",  "time",
                             "count", "first", "loop", "trim", "maxScale"};
  for (const auto& [key, value] : entry.items()) {
    if (std::ranges::find(known, key) == known.end()) fail("unknown key \"{}\"", key);
  }
}

// The first source that answers wins: the entry's own view, the element's viewBox, the width and
// height of an svg element, then a box of the entry's size centred on the origin. A size of 40 x
// 20 gives the view -20 -10 40 20.
View viewOf(const Json& entry, pugi::xml_node node) {
  if (entry.contains("view")) return entry["view"];
  if (const auto box = numbersOf(node.attribute("viewBox")); box.size() == 4) {
    return {box[0], box[1], box[2], box[3]};
  }
  if (std::string_view(node.name()) == "svg" && node.attribute("width")) {
    return {0, 0, node.attribute("width").as_double(), node.attribute("height").as_double()};
  }
  if (!entry.contains("size")) fail("{} needs a size or a view", entry["draw"].dump());
  const auto [width, height] = entry["size"].get<Size>();
  return {-width / 2, -height / 2, width, height};
}

[[noreturn]] void failWith(GError* error) {
  // Copied first, since freeing the error frees its message too.
  const std::string message = error->message;
  g_error_free(error);
  fail("cannot render: {}", message);
}

}  // namespace

Bitmap Shot::render(int scale) const {
  GError* error = nullptr;
  GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr);
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr,
                                       &error),
      g_object_unref);
  g_object_unref(stream);
  if (!handle) failWith(error);

  const int margin = svg.find("<feGaussianBlur") == svg.npos ? 0 : filterMargin * scale;
  // A width of 10.5 at scale 4 makes a box of 44 pixels, while the viewport below stays 42 wide,
  // so the drawing is not stretched to fill the last unit.
  const Area box{margin, margin, static_cast<int>(std::ceil(width)) * scale,
                 static_cast<int>(std::ceil(height)) * scale};
  Bitmap bitmap(box.width + 2 * margin, box.height + 2 * margin);
  const RsvgRectangle viewport{1.0 * margin, 1.0 * margin, width * scale, height * scale};
  if (!rsvg_handle_render_document(handle.get(), bitmap.canvas().get(), &viewport, &error)) {
    failWith(error);
  }
  return margin == 0 ? bitmap : bitmap.cropped(box);
}

Json withDefaults(const Json& entry, const Json& owner) {
  Json record = owner.value("defaults", Json::object());
  // A shallow merge: a key of the entry replaces the whole default value, even a nested object.
  record.update(entry.is_string() ? Json{{"draw", entry}} : entry);
  return record;
}

Shot composeShot(Sources& sources, const Json& entry, const Path& recipe, double time) {
  checkKeys(entry);
  const Element element = sources.element(entry.at("draw").get<std::string>(), recipe);
  const auto [left, top, viewWidth, viewHeight] = viewOf(entry, element.node);
  const auto [width, height] = entry.value("size", Size{viewWidth, viewHeight});
  if (std::min(width, height) <= 0 || std::max(width, height) > longestSide) {
    fail("cannot draw a box of {} x {}", width, height);
  }
  const double zoom = entry.value("zoom", 1.0);
  // Zooms about the middle: zoom 2 gives an inset of 0.25, so a view 100 wide starts 25 further in
  // and spans 50.
  const double inset = (1 - 1 / zoom) / 2;
  const auto motions = sources.motions(entry.value("motion", Json::array()), recipe);
  // The view is stretched to the size where their proportions differ. Visible overflow lets what
  // lies beyond the view reach the margin that render keeps for blurs.
  return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" )"
                      R"(preserveAspectRatio="none" overflow="visible">{}</svg>)",
                      left + viewWidth * inset, top + viewHeight * inset, viewWidth / zoom,
                      viewHeight / zoom, flatten(sources, element, motions, time)),
          width, height};
}

}  // namespace zubbly::bake
