// A whole game for a test to play, by what it sees on the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/simulation.h"
#include "platform/sandbox/headless_device.h"

namespace zubbly {

// What outlives a run of the game: hand one to two TestGames in turn to restart the program.
struct TestDevice : HeadlessDevice {
  explicit TestDevice(DeviceInfo info = {})
      : HeadlessDevice(ZUBBLY_RESOURCES), info(std::move(info)) {}

  DeviceInfo info;
};

// Has been through start-up, except for game.start(): it waits on the white stage.
class TestGame : public Simulation {
 public:
  explicit TestGame(TestDevice& device, std::uint64_t seed = 1);

  Engine& engine = game.engine;
  Services& services = game.services;

  // The names of the journal's entries of one kind; forgets all entries.
  std::vector<std::string> takeEvents(std::string_view kind);
};

}  // namespace zubbly
