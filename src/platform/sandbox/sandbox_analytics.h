// Analytics that go no further than the console.
#pragma once

#include "platform/analytics.h"

namespace zubbly {

struct Host;

class SandboxAnalytics final : public Analytics {
 public:
  explicit SandboxAnalytics(const Host& host) : host_(host) {}

  void init(const std::string& applicationKey) override { started_ = !applicationKey.empty(); }
  // Writes a line such as "analytics: level_failed world=1 level=4".
  void logEvent(const std::string& name, const EventParameters& parameters) override;

 private:
  const Host& host_;
  bool started_ = false;
};

}  // namespace zubbly
