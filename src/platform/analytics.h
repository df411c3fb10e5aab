// The service that counts what players do, as named events with parameters.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zubbly {

using EventValue = std::variant<std::int64_t, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void init(const std::string& applicationKey) = 0;
  virtual void logEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

}  // namespace zubbly
