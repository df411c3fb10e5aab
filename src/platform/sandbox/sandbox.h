// Working offline layers for the services that only a phone has.
#pragma once

#include "platform/credentials.h"
#include "platform/platform.h"
#include "platform/sandbox/sandbox_analytics.h"
#include "platform/sandbox/sandbox_backend.h"
#include "platform/sandbox/sandbox_game_service.h"
#include "platform/sandbox/sandbox_microblog.h"
#include "platform/sandbox/sandbox_notifications.h"
#include "platform/sandbox/sandbox_sheets.h"
#include "platform/sandbox/sandbox_social_network.h"
#include "platform/sandbox/sandbox_store.h"
#include "platform/sandbox/sandbox_system_ui.h"
#include "platform/sandbox/sandbox_web.h"
#include "platform/sandbox/silent_audio.h"
#include "platform/settings.h"
#include "platform/web_backend.h"

namespace zubbly {

// The real layers that a host has to offer. The sandbox stands in for each one left out.
struct RealLayers {
  AudioDevice* audio = nullptr;
  Web* web = nullptr;
  Credentials* credentials = nullptr;
  AddressOpener openAddress;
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
  Outbox outbox;
  SandboxSheets sheets;
  SandboxStore store;
  SandboxSocialNetwork socialNetwork;
  SandboxMicroblog microblog;
  SandboxWeb web;
  SandboxBackend backend;
  MemoryCredentials credentials;

 private:
  WebBackend serverBackend_;  // takes the place of `backend` when the settings name a server
  Platform platform_;
};

}  // namespace zubbly
