#include "support/test_game.h"

#include <fmt/format.h>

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

std::optional<SeenObject> TestGame::find(std::string_view what) const {
  const auto objects = survey(engine.stage());
  for (auto seen = objects.rbegin(); seen != objects.rend(); ++seen) {
    const auto& [image, frame, text] = seen->appearance;
    const bool named = seen->id == what || text == what || frame == what || image == what;
    if (named && !seen->bounds.intersection(engine.screen().area()).empty()) return *seen;
  }
  return std::nullopt;
}

std::vector<std::string> TestGame::texts() const {
  std::vector<std::string> found;
  for (const SeenObject& seen : survey(engine.stage())) {
    if (seen.appearance.text) found.push_back(*seen.appearance.text);
  }
  return found;
}

void TestGame::tapOn(std::string_view what) {
  const auto seen = find(what);
  if (!seen) {
    throw std::runtime_error(fmt::format("\"{}\" is not on the screen, which says: {}", what,
                                         fmt::join(texts(), " | ")));
  }
  tap(seen->bounds.centre());
}

bool TestGame::waitUntil(const std::function<bool()>& condition, Millis limit) {
  for (const Millis end = engine.now() + limit; !condition(); step()) {
    if (engine.now() >= end) return false;
  }
  return true;
}

std::vector<std::string> TestGame::takeEvents(std::string_view kind) {
  std::vector<std::string> names;
  for (auto& entry : journal.take()) {
    if (entry.kind == kind) names.push_back(std::move(entry.name));
  }
  return names;
}

}  // namespace zubbly
