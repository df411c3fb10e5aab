/*
 * Checks the services that need little more than the fixture: device detection, settings, the
 * player's stock, reminders, signing in and the hero's sheet. Most tests change something, then
 * call launch() to see what a new run makes of the same documents. Changes to device or settings
 * take effect only with that launch(), and pointers into the old services do not outlive it. The
 * reminder tests move the clock by days with clock.shift() and let frames deliver what is due.
 */
#include "services/services_test.h"

#include <gmock/gmock.h>

#include "services/device_kind.h"

namespace zubbly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, as clock.shift() takes them; wait() takes milliseconds.
constexpr int day = 86'400;

TEST(DeviceKind, FollowsTheModelNameInAnyCase) {
  for (const char* model : {"iPod touch", "IPAD AIR"}) {
    EXPECT_EQ(detectPlatform(model), PlatformName::iOS) << model;
  }
  // Names shorter than the ones looked for must do no harm, and an iPad named further on in the
  // text does not count.
  for (const char* model : {"", "i", "Pixel iPad"}) {
    EXPECT_EQ(detectPlatform(model), PlatformName::Android) << model;
  }
  EXPECT_TRUE(detectTablet("IPAD AIR"));
  EXPECT_FALSE(detectTablet("iPod touch"));
}

TEST_F(ServicesTest, SettingsWithoutTheTokenOfAnEventThatTheGameSendsStopItAtStart) {
  for (const char* event : {"fb_post", "tutorial_5_level3Start", "payment_fail_8000"}) {
    // A fresh copy each time, so that one token alone is missing in each round.
    settings = buildSettings();
    settings.attributionTokens.erase(event);
    EXPECT_THAT([&] { launch(); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr("attribution token"), testing::HasSubstr(event))));
  }
}

TEST_F(ServicesTest, TheStockIsSavedAtOnceAndNeverOverdrawn) {
  // A new player has 40 coins, so 41 are refused and the refused call does not count as spending.
  EXPECT_FALSE(services->player.spendCoins(41));
  EXPECT_TRUE(services->player.spendCoins(30));
  EXPECT_EQ(services->player.sessionSpending, 30);
  services->player.addOrbs(3);
  EXPECT_FALSE(services->player.spendOrbs(4));
  EXPECT_TRUE(services->player.spendOrbs(1));
  EXPECT_TRUE(services->powerups.minusPower(Powerup::Megamind));
  EXPECT_FALSE(services->powerups.minusPower(Powerup::Megamind));
  services->powerups.addPower(Powerup::Teleport, 2);

  // No Suspend or Exit event is sent first, so only what was saved at the time of each change can
  // come back.
  launch();
  EXPECT_EQ(services->player.playerCoins, 10);
  EXPECT_EQ(services->player.playerOrbs, 2);
  EXPECT_EQ(services->powerups.powerInventory(Powerup::Megamind), 0);
  EXPECT_EQ(services->powerups.powerInventory(Powerup::Teleport), 5);
}

TEST_F(ServicesTest, SuspendAndResumeDependOnThePlatform) {
  const struct {
    DeviceInfo device;
    std::vector<std::string> reported;
    int spendingAfter;
    std::size_t reminders;
  } cases[] = {
      {{.model = "iPhone"},
       {"analytics: session_ended_spending amount=60", "analytics: session_ended_levels amount=2"},
       0,
       3},
      {{.model = "Pixel"}, {}, 0, 3},
      {{.model = "iPhone", .simulator = true}, {}, 60, 0},
  };
  for (const auto& each : cases) {
    device = each.device;
    launch();
    // Launching writes lines, asks for the immersive mode and sets reminders of its own. All are
    // cleared here, so that the checks see the effect of the two events alone.
    console.lines.clear();
    services->player.sessionSpending = 60;
    services->player.sessionLevels = 2;
    sandbox->systemUi.immersiveRequests = 0;
    sandbox->notifications.cancelAll();
    engine->sendSystemEvent(SystemEvent::Suspend);
    engine->sendSystemEvent(SystemEvent::Resume);

    EXPECT_EQ(console.lines, each.reported);
    EXPECT_EQ(services->player.sessionSpending, each.spendingAfter);
    EXPECT_EQ(sandbox->notifications.pending().size(), each.reminders);
    EXPECT_EQ(sandbox->systemUi.immersiveRequests, 1);
  }
}

TEST_F(ServicesTest, AReminderThatFallsDueIsDeliveredAndItsBadgeCleared) {
  // Two seconds short of the first reminder: the first wait() ends one second early, the second
  // reaches it.
  clock.shift(3 * day - 2);
  wait(1000);
  EXPECT_THAT(events("notificationDelivered"), IsEmpty());
  wait(1000);
  EXPECT_THAT(events("notificationDelivered"),
              ElementsAre("Aliens are attacking! Come back and save the monster world!"));
  EXPECT_EQ(sandbox->systemUi.badge, 0);
  EXPECT_EQ(sandbox->notifications.pending().front().time, startTime + 7 * day);
}

TEST_F(ServicesTest, ALaunchFromAReminderClearsItsBadge) {
  engine->sendSystemEvent(SystemEvent::Exit);
  // Past the reminder of day three and before that of day seven, so one is delivered and two stay
  // pending.
  clock.shift(4 * day);
  device.simulator = true;  // where the start event leaves the badge alone
  launch();
  EXPECT_EQ(events("notificationDelivered").size(), 1);
  EXPECT_EQ(sandbox->systemUi.badge, 0);
  EXPECT_EQ(sandbox->notifications.pending().size(), 2);
}

TEST_F(ServicesTest, OnAndroidOnlyTheFirstSignInOrAScreenMayInterruptThePlayer) {
  wait(1000);
  // Reading the entries empties the journal, so the check after the restart shows that no second
  // open sign-in follows.
  EXPECT_THAT(events("gameService"), Contains("signIn").Times(1));
  launch();
  wait(1000);
  services->scoreInfo.showLeaderboards();
  EXPECT_THAT(events("gameService"), ElementsAre("silentSignIn", "silentSignIn", "leaderboards"));

  // Out of reach, the service is asked with the open signIn, which is allowed since the player has
  // called for a screen.
  sandbox->gameService.reachable = false;
  services->scoreInfo.showAchievements();
  EXPECT_THAT(events("gameService"), ElementsAre("signIn"));
}

TEST_F(ServicesTest, TheHerosSheetFollowsTheChosenCharacterOnlyOnceUpdated) {
  create_directory(folder.path() / "animations");
  // The images get the same JSON as their sheets, which will do because the test compares only
  // their paths.
  for (const char* file : {"1.png", "1@2x.json", "3.png", "3@2x.json"}) {
    std::ofstream(folder.path() / "animations" / (std::string("charAnims") + file))
        << R"({"sheet": {"frames": [], "sheetContentWidth": 64, "sheetContentHeight": 64},
               "frameIndex": {}})";
  }
  services->player.chosenCharacter = 3;
  // Character 3 is chosen already, yet the sheet is still that of 1 until updateCharacterSheets()
  // runs.
  EXPECT_EQ(services->sheets.charSheet()->image(), "animations/charAnims1.png");
  services->sheets.updateCharacterSheets();
  EXPECT_EQ(services->sheets.charSheet()->image(), "animations/charAnims3.png");
}

}  // namespace
}  // namespace zubbly
