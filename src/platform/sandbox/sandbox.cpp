#include "platform/sandbox/sandbox.h"

#include "engine/engine.h"

namespace zubbly {

Sandbox::Sandbox(Engine& engine, RealLayers real, Settings chosenSettings)
    : settings(std::move(chosenSettings)),
      analytics(engine.host()),
      notifications(engine, systemUi),
      gameService(engine, settings),
      platform_{
          .settings = settings,
          .audio = real.audio ? *real.audio : silence,
          .analytics = analytics,
          .notifications = notifications,
          .gameService = gameService,
          .systemUi = systemUi,
      } {}

}  // namespace zubbly
