/*
 * Converts between text and JSON, and reads values as a wanted type, answering with null, nothing
 * or an empty list where they do not fit.
 */
#include "platform/json_members.h"

#include <cmath>

namespace zubbly {

using nlohmann::json;

json decodeJson(std::string_view text) {
  constexpr int maxDepth = 32;
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
    // Returning false merely drops a value and parsing goes on, so the flag stays set to reject
    // the whole text.
    tooDeep = tooDeep || depth > maxDepth;
    return !tooDeep;
  };
  json value = json::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return nullptr;
  return value;
}

std::string encodeJson(const json& value, int indent) {
  return value.dump(indent, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

std::optional<std::string> asText(const json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::optional<int> asWholeNumber(const json& value, int least, int most) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // The range is checked before the cast, which is undefined for a double outside int. 3.0 passes,
  // 3.5 does not.
  if (number < least || number > most || number != std::floor(number)) return std::nullopt;
  return static_cast<int>(number);
}

const json::array_t& asList(const json& value) {
  static const json::array_t none;
  return value.is_array() ? value.get_ref<const json::array_t&>() : none;
}

}  // namespace zubbly
