#include "services/attribution.h"

#include "platform/host.h"
#include "platform/settings.h"

namespace zubbly {

const std::string& Attribution::token(const std::string& event) const {
  return settings_.attributionTokens.at(event);
}

void Attribution::logEvent(const std::string& token) {
  host_.console.print("--Android temp adjust log");
  host_.journal.record("attribution", token);
}

}  // namespace zubbly
