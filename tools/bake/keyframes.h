// The value of one channel of a motion at a moment between its keys.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace zubbly::bake {

// `channel` is a constant, a list of evenly spread keys or a map from time to key.
nlohmann::ordered_json valueAt(const nlohmann::ordered_json& channel, double time,
                               const std::string& defaultEasing);

}  // namespace zubbly::bake
