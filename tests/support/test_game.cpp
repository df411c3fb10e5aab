#include "support/test_game.h"

namespace zubbly {

Folders TestDevice::folders() const {
  create_directories(documents.path() / "caches");
  return {ZUBBLY_RESOURCES, documents.path(), documents.path() / "caches"};
}

TestGame::TestGame(TestDevice& device, std::uint64_t seed)
    : Simulation({.device = device.info, .folders = device.folders(), .seed = seed}, device.console,
                 device.graphics) {
  journal.startRecording();
}

std::vector<std::string> TestGame::takeEvents(std::string_view kind) {
  std::vector<std::string> names;
  for (auto& entry : journal.take()) {
    if (entry.kind == kind) names.push_back(std::move(entry.name));
  }
  return names;
}

}  // namespace zubbly
