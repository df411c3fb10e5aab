/*
 * Runs the start of the game twice over: once for a new player, who is led through the intro into
 * the first level, and once for a returning one, who sees the cards and then the menu. A small
 * text file on the device decides between the two.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace zubbly {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* introFlag = "watchedCutscene";

bool reaches(TestGame& game, std::string_view scene) {
  return game.waitUntil([&] { return game.engine.scenes().currentName() == scene; }, 180'000);
}

TEST(Splash, TheIntroLeadsIntoLevelOneAndPlaysAgainUntilItHasBeenWatchedToItsEnd) {
  TestDevice device;
  {
    // This run is left halfway through the intro. The second game uses the same device and so
    // would find the flag if it had been saved too early.
    TestGame impatient(device);
    impatient.game.start();
    impatient.wait(15'000);
    impatient.exit();
  }
  TestGame game(device);
  game.game.start();
  ASSERT_TRUE(reaches(game, "scenes.game"));
  EXPECT_THAT(game.takeEvents("analytics"), Contains("tutorial_start"));
  EXPECT_TRUE(game.services.player.tutorialFunnel);
  // Reaching the level is not enough. The flag follows within the next five seconds.
  EXPECT_FALSE(game.services.files.getTextFile(introFlag));
  EXPECT_TRUE(game.waitUntil([&] { return game.services.files.getTextFile(introFlag); }, 5000));
}

TEST(Splash, AReturningPlayerSeesEachCardInTurnAndThenTheMenu) {
  TestDevice device{{.pixelWidth = 720, .pixelHeight = 1440}};
  TestGame game(device);
  game.services.files.saveTextFile(introFlag, true);
  game.game.start();
  for (const std::string picture : {"WEXMOOR_Logo_2", "WEXMOOR_Logo_2a", "WEXMOOR_Logo_2b",
                                    "WEXMOOR_Logo_2c", "pelloran", "mc"}) {
    ASSERT_TRUE(
        game.waitUntil([&] { return game.sees("images/splash/" + picture + ".png"); }, 6000))
        << picture;
  }
  EXPECT_THAT(game.takeEvents("sound"), ElementsAre("chomp", "chomp", "chomp", "chomp"));
  // The screen is 320 by 640 units here, so a picture 360 wide hangs over by 20 on both sides.
  EXPECT_EQ(game.find("images/splash/background.jpg")->bounds, (Rect{-20, 0, 360, 640}));
  EXPECT_TRUE(reaches(game, "scenes.menu"));
  EXPECT_FALSE(game.services.player.tutorialFunnel);
}

}  // namespace
}  // namespace zubbly
