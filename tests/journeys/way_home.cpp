#include "journeys/way_home.h"

#include <fmt/format.h>

#include <algorithm>

#include "journeys/screen_reading.h"

namespace zubbly {
namespace {

// Longer than the splash and the whole intro, or the longest bonus.
constexpr Millis patience = 300'000;
constexpr Millis glance = 700;

// The back key does not answer the rate prompt, and on the pause panel it leads back into the game.
void takeOneStep(Simulation& simulation) {
  // The tutorial on orbs says that it wants one spent.
  if (simulation.sees("Tutorial")) {
    simulation.back();
    simulation.wait(glance);
    if (simulation.sees("buy1")) simulation.tapOn("buy1");
    return;
  }
  const std::vector<Control> controls = reachableControls(simulation.game.engine);
  for (const char* id : {"rateClose", "home", "ok"}) {
    const auto control = std::ranges::find(controls, id, &Control::id);
    if (control != controls.end()) return simulation.tap(control->position);
  }
  simulation.back();
}

bool isOnBareMenu(Engine& engine) {
  return engine.scenes().currentName() == "scenes.menu" && !engine.scenes().changing() &&
         !isSceneCovered(engine);
}

bool opensSettings(Simulation& simulation) {
  simulation.tapOn("settings");
  return openScreens(simulation.game.engine).contains("SettingsPanel");
}

}  // namespace

void returnToMenu(Simulation& simulation) {
  Engine& engine = simulation.game.engine;
  bool answered = false;
  for (const Millis end = engine.now() + patience; engine.now() < end; simulation.wait(glance)) {
    if (!isOnBareMenu(engine)) {
      takeOneStep(simulation);
    } else if (answered) {
      return;
    } else {
      answered = opensSettings(simulation);
    }
  }
  throw std::runtime_error(fmt::format("no way to the menu from {}, which says: {}",
                                       fmt::join(openScreens(engine), ", "),
                                       fmt::join(simulation.texts(), " | ")));
}

}  // namespace zubbly
