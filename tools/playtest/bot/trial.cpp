#include "bot/trial.h"

#include <fmt/core.h>

#include "catalogue/level_loader.h"
#include "platform/sandbox/headless_device.h"
#include "scenes/game/game_scene.h"

namespace zubbly {

std::vector<LevelId> listLevels(const std::filesystem::path& levels) {
  std::vector<LevelId> ids;
  for (int world = 1; world <= worldCount; ++world) {
    for (int level = 1; level <= levelsPerWorld; ++level) {
      if (exists(levels / fmt::format("levels/world{}/level{}.json", world, level))) {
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
  const GameSceneParams params{level};
  game.services.enterWorld(world);
  const auto create = [&](Group& parent) -> Scene& {
    return parent.add<GameScene>(game.context, params, record);
  };
  game.engine.scenes().gotoScene("scenes.game", create, {});
  return Bot(simulation, trial.skill, trial.seed).playLevel();
}

}  // namespace zubbly
