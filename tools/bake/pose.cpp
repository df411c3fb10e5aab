/*
 * Works out how the parts of a drawing stand at one moment. poseAt takes the motions in order and
 * makes one PartPose for each selector in them, with valueAt supplying the channel values and
 * setChannel sorting them into geometry or plain attributes. The geometry becomes SVG text when
 * transform is called.
 */
#include "bake/pose.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "bake/keyframes.h"

namespace zubbly::bake {
namespace {

using Json = nlohmann::ordered_json;

// A scale of zero has no inverse, and the renderer would ignore the whole transform.
double invertible(double scale) {
  constexpr double smallest = 0.001;
  return std::abs(scale) < smallest ? smallest : scale;
}

void setChannel(PartPose& part, const std::string& channel, const Json& value) {
  if (channel == "x") {
    part.x = value;
  } else if (channel == "y") {
    part.y = value;
  } else if (channel == "rotate") {
    part.rotate = value;
  } else if (channel == "skewX") {
    part.skewX = value;
  } else if (channel == "scale" || channel == "scaleX" || channel == "scaleY") {
    // Scales multiply, so "scale" 2 together with "scaleX" 0.5 leaves the width alone and doubles
    // the height, in whichever order they come.
    if (channel != "scaleY") part.scaleX *= value.get<double>();
    if (channel != "scaleX") part.scaleY *= value.get<double>();
  } else if (channel == "opacity") {
    // Easings that overshoot can leave this range.
    part.opacity = std::clamp(value.get<double>(), 0.0, 1.0);
  } else if (channel == "show") {
    part.attributes["display"] = value == 0 || value == false ? "none" : "inline";
  } else {
    part.attributes[channel] =
        value.is_string() ? value.get<std::string>() : fmt::format("{:g}", value.get<double>());
  }
}

PartPose posePart(const std::string& selector, const Json& channels, double time) {
  PartPose part{.selector = splitWords(selector)};
  const std::string easing = channels.value("ease", "inOutSine");
  // Shifts the time and wraps it below 1: 0.8 with phase 0.5 becomes 0.3. Without a phase the time
  // stays untouched, so 1 still means the last key instead of wrapping to 0.
  if (const double phase = channels.value("phase", 0.0); phase != 0) {
    time = time + phase - std::floor(time + phase);
  }
  for (const auto& [channel, keys] : channels.items()) {
    if (channel == "pivot") {
      part.pivot = keys.get<Pivot>();
    } else if (channel != "ease" && channel != "phase") {
      // These switch at their keys unless a key names its own easing.
      const bool held = channel == "show" || channel == "text";
      setChannel(part, channel, valueAt(keys, time, held ? "hold" : easing));
    }
  }
  return part;
}

}  // namespace

std::string PartPose::transform(Pivot defaultPivot) const {
  if (x == 0 && y == 0 && rotate == 0 && skewX == 0 && scaleX == 1 && scaleY == 1) return "";
  const auto [pivotX, pivotY] = pivot.value_or(defaultPivot);
  // SVG applies the rightmost step first: the pivot moves to the origin, the part is scaled,
  // skewed and turned there, then goes back with x and y added.
  return fmt::format(
      " translate({:g} {:g}) rotate({:g}) skewX({:g}) scale({:g} {:g}) translate({:g} {:g})",
      x + pivotX, y + pivotY, rotate, skewX, invertible(scaleX), invertible(scaleY), -pivotX,
      -pivotY);
}

Pose poseAt(const std::vector<Json>& motions, double time) {
  Pose pose;
  for (const Json& motion : motions) {
    for (const auto& [selector, channels] : motion.items()) {
      pose.push_back(posePart(selector, channels, time));
    }
  }
  return pose;
}

std::vector<std::string> splitWords(std::string_view text) {
  constexpr std::string_view separators = " ,\t\n";
  std::vector<std::string> words;
  // A run of separators counts as one, so no word is empty.
  for (auto start = text.find_first_not_of(separators); start != text.npos;) {
    const auto end = text.find_first_of(separators, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

}  // namespace zubbly::bake
