// Working offline layers for the services that only a phone has.
#pragma once

#include "platform/platform.h"
#include "platform/sandbox/sandbox_analytics.h"
#include "platform/sandbox/sandbox_game_service.h"
#include "platform/sandbox/sandbox_notifications.h"
#include "platform/sandbox/sandbox_system_ui.h"
#include "platform/sandbox/silent_audio.h"
#include "platform/settings.h"

namespace zubbly {

// The real layers that a host has to offer. The sandbox stands in for each one left out.
struct RealLayers {
  AudioDevice* audio = nullptr;
};

class Sandbox {
 public:
  explicit Sandbox(Engine& engine, RealLayers real = {}, Settings settings = buildSettings());

  Platform& platform() { return platform_; }

  const Settings settings;
  SilentAudio silence;
  SandboxSystemUi systemUi;
  SandboxAnalytics analytics;
  SandboxNotifications notifications;
  SandboxGameService gameService;

 private:
  Platform platform_;
};

}  // namespace zubbly
