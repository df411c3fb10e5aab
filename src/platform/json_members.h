// JSON that comes from outside the game, where any member may be missing or of any type.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace zubbly {

// Null for a text that is not JSON, or that nests deeply enough to overflow the stack in a copy.
nlohmann::json decodeJson(std::string_view text);
// Never throws: a text that is not valid UTF-8, such as a name from outside, gets U+FFFD.
std::string encodeJson(const nlohmann::json& value, int indent = -1);

// The member down a path of keys, or null.
template <typename... Keys>
const nlohmann::json& member(const nlohmann::json& value, const char* key, Keys... deeper) {
  static const nlohmann::json none;
  const auto found = value.find(key);
  if (found == value.end()) return none;
  if constexpr (sizeof...(deeper) == 0) {
    return *found;
  } else {
    return member(*found, deeper...);
  }
}

std::optional<std::string> asText(const nlohmann::json& value);
std::optional<int> asWholeNumber(const nlohmann::json& value, int least, int most);

// No elements for anything but a list.
const nlohmann::json::array_t& asList(const nlohmann::json& value);

}  // namespace zubbly
