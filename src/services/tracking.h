// Events that go to the attribution logger and to analytics alike.
#pragma once

#include <string>

#include "platform/analytics.h"
#include "services/attribution.h"

namespace zubbly {

struct Tracking {
  Attribution& adjust;
  Analytics& analytics;

  void track(const std::string& event, const EventParameters& parameters = {}) const {
    adjust.logEvent(adjust.token(event));
    analytics.logEvent(event, parameters);
  }
};

}  // namespace zubbly
