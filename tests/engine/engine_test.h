// A bare engine on a 320 x 568 screen, with a log for the order in which things happen.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/shape.h"
#include "support/test_game.h"
#include "ui/fonts.h"

namespace zubbly {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixture whose time moves only when a test steps the engine, through frames or wait.
class EngineTest : public testing::Test {
 protected:
  void frames(int count) {
    while (count-- > 0) engine.step();
  }
  // Rounds to the nearest whole number of frames.
  void wait(Millis time) { frames(static_cast<int>(std::lround(time / frameTime))); }
  void tap(Vec2 point) {
    engine.input().press(point);
    engine.input().release(point);
  }

  Action note(std::string word) {
    return [this, word] { log.push_back(word); };
  }
  // Empties the log, so that later checks see only what came after.
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  TestDevice device;
  VirtualClock clock{0};
  Journal journal;
  // The engine is built from the members above and used by those below, so their order matters.
  Engine engine{{device.info, device.folders, device.console, clock, device.graphics, journal},
                {.systemFont = bubbleBold}};
  Group& layer = engine.overlayLayer();
  Scope scope{engine};
};

}  // namespace zubbly
