/*
 * Runs start-up in the base class and then has the journal record, for takeEvents() to read by
 * kind.
 */
#include "support/test_game.h"

#include "support/journal_events.h"

namespace zubbly {

TestGame::TestGame(TestDevice& device, std::uint64_t seed)
    : Simulation({.device = device.info, .folders = device.folders, .seed = seed}, device.console,
                 device.graphics) {
  journal.startRecording();
}

std::vector<std::string> TestGame::takeEvents(std::string_view kind) {
  return takeNames(journal, kind);
}

}  // namespace zubbly
