/*
 * Builds one game in dependency order and opens its first scene by a timer in firstScene_.
 * Clearing that scope, as skipFirstScene() does, cancels an opening that is still pending.
 */
#include "app/game.h"

#include "scenes/routes.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

// Time for the system bars to slide away before anything is laid out.
constexpr Millis androidSettleTime = 1500;

}  // namespace

Game::Game(Host host, std::uint64_t seed, RealLayers real)
    : engine(std::move(host), {.seed = seed, .systemFont = bubbleBold}),
      sandbox(engine, real),
      services(engine, sandbox.platform()),
      popups(engine, services.panelScale()),
      panels(engine, services, popups),
      cutscenes(engine, services.audio),
      context{engine, services, popups, panels, cutscenes},
      firstScene_(engine) {}

// The engine is the first member and so the last destroyed. Its stage is emptied here, while the
// services, popups and panels built after it still exist.
Game::~Game() {
  engine.clearStage();
}

void Game::start() {
  services.sheets.loadAll();
  openFirstScene();
  engine.sendSystemEvent(SystemEvent::Start);
}

void Game::openFirstScene() {
  if (engine.host().device.simulator) {
    firstScene_.after(0, [this] { gotoMenu(context, slowFade); });
  } else if (services.platform == PlatformName::Android) {
    // The resize event comes before the splash, so that the scene is laid out for the settled
    // screen.
    firstScene_.after(androidSettleTime, [this] {
      engine.forceResizeEvent();
      gotoSplash(context, slowFade);
    });
  } else {
    firstScene_.after(0, [this] { gotoSplash(context, slowFade); });
  }
}

}  // namespace zubbly
