// The services on the sandbox, with no scene, and of the baked resources only the sounds.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/engine.h"
#include "engine/survey.h"
#include "platform/sandbox/sandbox.h"
#include "platform/sandbox/scratch_folder.h"
#include "platform/sandbox/virtual_host.h"
#include "services/services.h"
#include "support/journal_events.h"
#include "ui/fonts.h"

namespace zubbly {

class ServicesTest : public testing::Test {
 protected:
  static constexpr std::int64_t startTime = 1'700'000'000;

  ServicesTest() {
    std::ofstream(folder.path() / bubbleBold) << "never read";
    for (const char* sounds : {"sounds", "music"}) {
      create_directory_symlink(std::filesystem::path(ZUBBLY_RESOURCES) / sounds,
                               folder.path() / sounds);
    }
    journal.startRecording();
    launch();
  }

  // Starts the game, killing the one that runs, on the same documents.
  void launch() {
    services.reset();
    sandbox.reset();
    const Folders folders{folder.path(), folder.path(), folder.path()};
    engine.emplace(Host{device, folders, console, clock, graphics, journal},
                   EngineConfig{.systemFont = bubbleBold});
    sandbox.emplace(*engine, real, settings);
    services.emplace(*engine, sandbox->platform());
    engine->sendSystemEvent(SystemEvent::Start);
  }

  void wait(Millis time) {
    for (Millis left = time; left > timeSlack; left -= frameTime) {
      clock.advanceFrame();
      engine->step();
    }
  }

  // The names of one kind of event since the last call.
  std::vector<std::string> events(std::string_view kind) { return takeNames(journal, kind); }

  // The texts of the alert on the screen, joined; empty when there is none.
  std::string alertText() const {
    std::string joined;
    for (const SeenObject& seen : survey(engine->stage())) {
      joined += seen.appearance.text.value_or("");
    }
    return joined;
  }

  void choose(const std::string& button) {
    for (const SeenObject& seen : survey(engine->stage())) {
      if (seen.appearance.text != button) continue;
      engine->input().press(seen.bounds.centre());
      return engine->input().release(seen.bounds.centre());
    }
    ADD_FAILURE() << "no button " << button << " in: " << alertText();
  }

  ScratchFolder folder;
  DeviceInfo device;
  RecordingConsole console;
  VirtualClock clock{startTime};
  BlindGraphics graphics;
  Journal journal;
  Settings settings = buildSettings();
  MemoryCredentials keychain;
  RealLayers real{.credentials = &keychain};
  std::optional<Engine> engine;
  std::optional<Sandbox> sandbox;
  std::optional<Services> services;
};

}  // namespace zubbly
