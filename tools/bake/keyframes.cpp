/*
 * Works out what a channel is worth at a given time. valueAt sorts the keys by time, finds the two
 * around the moment and turns the time between them into an eased share. Numbers, colours and
 * texts of matching form are blended by that share; other values keep the earlier key until the
 * next one is reached. Unknown easing names fail the bake once a blend needs them.
 */
#include "bake/keyframes.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <numbers>

#include "bake/files.h"

namespace zubbly::bake {
namespace {

using Json = nlohmann::ordered_json;
using std::numbers::pi;

// A frame's time is a fraction that may fall a rounding error short of the key meant for it.
constexpr double timeTolerance = 1e-6;

// Four parabolic hops, each a quarter as high as the next.
double bounceIn(double t) {
  // `position` runs from 1 to 12, and hops begin at 1, 2, 4 and 8, each as wide as its starting
  // position. The last is cut off at its peak: t = 1 gives position 12, width 8 and (16 - 0) / 16
  // = 1.
  const double position = t * 11 + 1;
  const double hopWidth = std::exp2(std::floor(std::log2(position)));
  const double fromPeak = position - 1.5 * hopWidth;
  return (hopWidth * hopWidth / 4 - fromPeak * fromPeak) / 16;
}

// The curves end at 1 but may leave the range on the way: "Back" at 0.5 gives 0.25 * (1.35 - 1.7)
// = -0.0875. Whoever uses the share must bear values outside 0 to 1.
double easeIn(std::string_view curve, double t) {
  if (curve == "Sine") return 1 - std::cos(t * pi / 2);
  if (curve == "Quad") return t * t;
  if (curve == "Cubic") return t * t * t;
  if (curve == "Back") return t * t * (2.7 * t - 1.7);
  if (curve == "Elastic") return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3);
  if (curve == "Bounce") return bounceIn(t);
  fail("there is no easing curve \"{}\"", curve);
}

double ease(std::string_view name, double t) {
  if (name == "linear") return t;
  if (name == "hold") return 0;
  // Must be tested before "in", which is also a prefix of these names. The two halves meet at 0.5:
  // "inOutQuad" at 0.75 is 1 - 0.25 / 2 = 0.875.
  if (name.starts_with("inOut")) {
    const auto curve = name.substr(5);
    return t < 0.5 ? easeIn(curve, 2 * t) / 2 : 1 - easeIn(curve, 2 - 2 * t) / 2;
  }
  if (name.starts_with("out")) return 1 - easeIn(name.substr(3), 1 - t);
  if (name.starts_with("in")) return easeIn(name.substr(2), t);
  fail("there is no easing \"{}\"", name);
}

bool isColour(const std::string& text) {
  return text.size() == 7 && text[0] == '#' &&
         text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

std::string blendColours(const std::string& from, const std::string& to, double share) {
  std::string colour = "#";
  for (const int offset : {1, 3, 5}) {
    const double level = std::lerp(std::stoi(from.substr(offset, 2), nullptr, 16),
                                   std::stoi(to.substr(offset, 2), nullptr, 16), share);
    // Clamped because an overshooting easing can push a level out of two hex digits.
    colour += fmt::format("{:02x}", std::clamp(std::lround(level), 0L, 255L));
  }
  return colour;
}

// A text such as a path's data, taken apart into its numbers and the words before each.
struct NumberedText {
  // Has one entry more than `numbers`: "M10 20" gives the words "M", "" and "" and the numbers 10
  // and 20.
  std::vector<std::string> words{""};
  std::vector<double> numbers;

  explicit NumberedText(const std::string& text) {
    for (const char* next = text.c_str(); *next != '\0';) {
      char* end = nullptr;
      const double number = std::strtod(next, &end);
      // strtod also reads words such as "inf" and "nan", which must stay letters here.
      if (end != next && !std::isalpha(static_cast<unsigned char>(*next))) {
        numbers.push_back(number);
        words.emplace_back();
        next = end;
      } else if (const char letter = *next++; letter != ' ' && letter != ',') {
        words.back() += letter;
      }
    }
  }
};

std::string blendTexts(const std::string& from, const std::string& to, double share) {
  if (isColour(from) && isColour(to)) return blendColours(from, to, share);
  const NumberedText start(from), end(to);
  // Digits in a reference or file name are no quantities, and blending them would name something
  // else.
  const bool isName = from.find('#') != from.npos || from.ends_with(".svg");
  if (isName || start.numbers.empty() || start.words != end.words) return from;
  std::string text = start.words[0];
  for (std::size_t i = 0; i < start.numbers.size(); ++i) {
    // Separators were dropped in parsing, so neighbouring numbers need one again: "M0 0" to "M10
    // 20" at half way gives "M5.0000 10.0000".
    if (i > 0 && start.words[i].empty()) text += ' ';
    text += fmt::format("{:.4f}", std::lerp(start.numbers[i], end.numbers[i], share));
    text += start.words[i + 1];
  }
  return text;
}

std::map<double, const Json*> keysByTime(const Json& channel) {
  std::map<double, const Json*> keys;
  // Three keys in a list fall at 0, 0.5 and 1. The minimum of 1 puts a lone key at 0 instead of
  // dividing by zero.
  const double lastIndex = std::max(1.0, static_cast<double>(channel.size()) - 1);
  for (const auto& item : channel.items()) {
    const double position = Json::parse(item.key()).get<double>();
    keys[channel.is_array() ? position / lastIndex : position] = &item.value();
  }
  if (keys.empty()) fail("a channel has no keys");
  return keys;
}

const Json& valueOf(const Json& key) {
  return key.is_array() ? key.at(0) : key;
}

}  // namespace

Json valueAt(const Json& channel, double time, const std::string& defaultEasing) {
  if (channel.is_primitive()) return channel;
  const auto keys = keysByTime(channel);
  const auto next = keys.upper_bound(time + timeTolerance);
  if (next == keys.begin()) return valueOf(*next->second);
  const auto [startTime, startKey] = *std::prev(next);
  const Json& from = valueOf(*startKey);
  if (next == keys.end() || time < startTime + timeTolerance) return from;

  const auto [endTime, endKey] = *next;
  const Json& to = valueOf(*endKey);
  // The easing stands on the key that a stretch leads to. From 0 at time 0 to [10, "inQuad"] at
  // 0.5, time 0.25 gives a share of 0.25 and so 2.5.
  const std::string easing = endKey->is_array() ? endKey->at(1).get<std::string>() : defaultEasing;
  const double share = ease(easing, (time - startTime) / (endTime - startTime));
  // Returning the key itself also keeps its text as written, without four decimals on its numbers.
  if (share == 0 || from == to) return from;
  if (from.is_number() && to.is_number()) {
    return std::lerp(from.get<double>(), to.get<double>(), share);
  }
  return from.is_string() && to.is_string() ? Json(blendTexts(from, to, share)) : from;
}

}  // namespace zubbly::bake
