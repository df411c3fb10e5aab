/*
 * Furnishes a test device by chance: first the model, then, four times in five, the saved game of
 * someone who has already played. The save is written through Database and SaveFiles into the
 * device's own documents folder. Each choice is drawn from the one Random that the caller passes
 * in, so a seed gives the same device again just as long as the draws keep their number and order.
 */
#include "journeys/random_device.h"

#include <nlohmann/json.hpp>

#include <array>

#include "bot/trial.h"

namespace zubbly {
namespace {

DeviceInfo pickModel(Random& random) {
  const std::array<DeviceInfo, 7> models{{
      {},
      {.model = "iPhone", .platformVersion = "5.1", .pixelWidth = 320, .pixelHeight = 480},
      {.model = "iPhone", .pixelWidth = 1170, .pixelHeight = 2532},
      {.model = "iPad", .pixelWidth = 768, .pixelHeight = 1024},
      {.model = "iPad", .pixelWidth = 1536, .pixelHeight = 2048},
      {.model = "Nexus", .platformVersion = "4.4", .pixelWidth = 480, .pixelHeight = 800},
      {.model = "Pixel", .pixelWidth = 1440, .pixelHeight = 3120},
  }};
  DeviceInfo info = random.pick(models);
  info.simulator = oneIn(4, random);
  return info;
}

// Often just short of the middle or the end of a world, where the story goes on.
void saveProgress(Database& database, Random& random) {
  std::array<int, worldCount> levelsWon{};
  for (int& won : levelsWon) {
    // The array is built afresh for each world, so the inner draw is spent even when another entry
    // is picked.
    const std::array choices{0, random.between(1, levelsPerWorld), 14, 29, levelsPerWorld};
    won = random.pick(choices);
  }
  for (const auto [world, level] : listLevels(ZUBBLY_RESOURCES)) {
    // Worlds count from 1 and the array from 0. With levelsWon at {14, 0, ...}, world 1 gets
    // scores up to level 14 and world 2 gets none above level 0.
    if (level > levelsWon.at(world - 1)) continue;
    database.saveLevelScore(world, {level, random.between(1, 30'000), random.between(1, 3), 1});
  }
}

void saveStock(Database& database, Random& random) {
  constexpr std::array purses{0, 59, 300, 9000};
  const bool unlimitedHearts = oneIn(5, random);
  // Braces evaluate their members from left to right, which keeps these draws in a fixed order;
  // plain function arguments would not.
  database.saveShopInfo({random.pick(purses), unlimitedHearts, oneIn(3, random), oneIn(3, random)});
  database.saveOrbInfo(random.between(0, 12));
  for (const Powerup powerup : allPowerups) database.savePowerInfo(powerup, random.between(0, 6));
  // A heart count is written just for players without unlimited hearts, and is at least one short
  // of full.
  if (!unlimitedHearts) {
    database.saveHeartInfo({random.between(0, maxHearts - 1), SimulationOptions().startTime});
  }
}

}  // namespace

void furnishAtRandom(TestDevice& device, Random& random) {
  device.info = pickModel(random);
  // The new player: nothing has been written yet, not even a database.
  if (oneIn(5, random)) return;

  Database database(device.documents.path(), device.console);
  saveProgress(database, random);
  saveStock(database, random);
  SaveFiles files(device.documents.path(), ZUBBLY_RESOURCES, device.console);
  files.saveTextFile("watchedCutscene", true);
  files.saveToFile({{"val", random.between(0, 10)}, {"canRate", true}}, "rate");
}

}  // namespace zubbly
