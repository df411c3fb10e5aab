/*
 * Lists the levels that have a file, and plays one of them from scratch. runTrial() builds a
 * device and a simulation of its own, loads the level for that screen's size and goes straight to
 * the game scene, past menu and maps, where a Bot takes over.
 */
#include "bot/trial.h"

#include "catalogue/level_loader.h"
#include "platform/sandbox/headless_device.h"
#include "scenes/routes.h"

namespace zubbly {

std::vector<LevelId> listLevels(const std::filesystem::path& levels) {
  std::vector<LevelId> ids;
  for (int world = 1; world <= worldCount; ++world) {
    for (int level = 1; level <= levelsPerWorld; ++level) {
      if (exists(levels / levelFileName(world, level))) {
        ids.push_back({world, level});
      }
    }
  }
  return ids;
}

AttemptResult runTrial(const Trial& trial) {
  HeadlessDevice device(trial.resources);
  Simulation simulation({.folders = device.folders, .seed = trial.seed}, device.console,
                        device.graphics);

  Game& game = simulation.game;
  const auto [world, level] = trial.id;
  const Screen& screen = game.engine.screen();
  const LevelRecord record =
      loadLevelRecord(trial.levels, world, level, screen.width, screen.height);
  // Comes before the route, which names the level but not its world.
  game.services.enterWorld(world);
  gotoGame(game.context, {.level = level}, record, {});
  return Bot(simulation, trial.skill, trial.seed).playLevel();
}

}  // namespace zubbly
