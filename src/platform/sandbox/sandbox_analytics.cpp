/*
 * Writes analytics events to the console and the host's journal.
 */
#include "platform/sandbox/sandbox_analytics.h"

#include <fmt/format.h>

#include "platform/host.h"

namespace zubbly {

void SandboxAnalytics::logEvent(const std::string& name, const EventParameters& parameters) {
  // Until init() has had a key that is not empty, events are dropped from both.
  if (!started_) return;
  std::string line = "analytics: " + name;
  for (const auto& [key, value] : parameters) {
    line += fmt::format(" {}=", key);
    line += std::visit([](const auto& held) { return fmt::to_string(held); }, value);
  }
  host_.console.print(line);
  // The journal gets the name without the parameters.
  host_.journal.record("analytics", name);
}

}  // namespace zubbly
