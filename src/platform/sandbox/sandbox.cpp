#include "platform/sandbox/sandbox.h"

#include "engine/engine.h"

namespace zubbly {

// Members are built in the order of their declaration, so settings, systemUi, outbox and web must
// stay declared ahead of the services that take them, and platform_ last.
Sandbox::Sandbox(Engine& engine, RealLayers real, Settings chosenSettings)
    : settings(std::move(chosenSettings)),
      analytics(engine.host()),
      notifications(engine, systemUi),
      gameService(engine, settings),
      outbox(engine),
      sheets(engine, outbox, real.openAddress),
      store(engine, settings.packageId),
      socialNetwork(engine, outbox),
      microblog(engine, outbox),
      web(engine, settings.graphHost, real.web),
      backend(engine, settings.graphHost),
      serverBackend_(web, settings.backendAddress),
      platform_{
          .settings = settings,
          .audio = real.audio ? *real.audio : silence,
          .analytics = analytics,
          .notifications = notifications,
          .gameService = gameService,
          .systemUi = systemUi,
          .sheets = sheets,
          .store = store,
          .socialNetwork = socialNetwork,
          .microblog = microblog,
          .web = web,
          .backend =
              settings.backendAddress.empty() ? static_cast<Backend&>(backend) : serverBackend_,
          .credentials = real.credentials ? *real.credentials : credentials,
      } {}

}  // namespace zubbly
