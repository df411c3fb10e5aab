#include <gmock/gmock.h>

#include "support/test_game.h"

namespace zubbly {
namespace {

// An Android device shows the white stage while its system bars settle; the simulator skips the
// splash, and with it the first-run intro.
TEST(StartUp, TheFirstSceneDependsOnTheDevice) {
  const struct {
    DeviceInfo info;
    Millis whiteStage;
    std::string scene;
  } cases[] = {
      {{.model = "Pixel 7"}, 1500, "scenes.splash"},
      {{.model = "iPhone"}, 0, "scenes.splash"},
      {{.model = "Pixel 7", .simulator = true}, 0, "scenes.menu"},
  };
  for (const auto& [info, whiteStage, scene] : cases) {
    SCOPED_TRACE(info.model + (info.simulator ? " in the simulator" : ""));
    TestDevice device(info);
    TestGame game(device);
    game.game.start();
    const SceneManager& scenes = game.engine.scenes();
    ASSERT_TRUE(game.waitUntil([&] { return scenes.changing(); }, 5000));
    EXPECT_NEAR(game.engine.now(), whiteStage, 2 * frameTime);

    ASSERT_TRUE(game.waitUntil([&] { return !scenes.changing(); }, 5000));
    EXPECT_EQ(scenes.currentName(), scene);
    EXPECT_NEAR(game.engine.now(), whiteStage + 500, 3 * frameTime);
  }
}

}  // namespace
}  // namespace zubbly
