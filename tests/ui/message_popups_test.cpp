/*
 * Plays a test game through taps, the back key and waits, then checks what its popups show and
 * which callbacks ran. The fixture builds the device, the game on it and the reference to the
 * game's popups in that order, since each needs the one before. A test opens a popup, mostly
 * through offer(), whose OK callback counts in `accepted`.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace zubbly {
namespace {

class Popups : public testing::Test {
 protected:
  void offer() {
    popups.showCustomMessageNope("Offer", "Take it?", [this] { ++accepted; });
    game.wait(300);
  }

  TestDevice device;
  TestGame game{device};
  MessagePopups& popups = game.game.popups;
  int accepted = 0;
};

TEST_F(Popups, OkActsOnceHoweverOftenItIsTappedAndWhereverTheFingerLifts) {
  offer();
  const Vec2 ok = game.find("popupOk")->bounds.centre();
  // Press and release are sent apart: the pressed image must show in between, and {5, 5} lifts the
  // finger away from the button.
  game.down(ok);
  EXPECT_TRUE(game.sees("images/general/btn_ok_2.png"));
  game.up({5, 5});
  // No wait separates this tap from the release, so it meets a popup that has just been answered;
  // the count must stay at 1.
  game.tapOn("popupOk");
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(popups.customMessageShowing());
  game.wait(300);
  EXPECT_FALSE(game.sees("Offer"));
}

TEST_F(Popups, TheCloseButtonAndTheBackKeyDecline) {
  offer();
  game.tapOn("popupClose");
  EXPECT_FALSE(popups.customMessageShowing());

  offer();
  Scope scene(game.engine);
  int sceneKeys = 0;
  // This listener would claim the key by returning true, so a count of 0 proves that the popup
  // took the key before the scene could.
  game.engine.input().onBackKey.listen(scene, [&] { return ++sceneKeys > 0; });
  game.back();
  EXPECT_FALSE(popups.customMessageShowing());
  EXPECT_EQ(sceneKeys, 0);
  EXPECT_EQ(accepted, 0);
}

TEST_F(Popups, ANewPopupReplacesOneThatIsLeavingAndStays) {
  offer();
  popups.hideCustomMessage();
  // Shorter than the 300 after which an answered popup is gone, so the old one is still leaving
  // when the next is shown.
  game.wait(100);
  popups.showCustomMessage("Thanks!", "");
  EXPECT_FALSE(game.sees("Offer"));
  // Long enough for the old popup's departure to end, which must not take the new one with it.
  game.wait(1000);
  EXPECT_TRUE(game.sees("Thanks!"));
}

TEST_F(Popups, APopupThatOkShowsStaysWhenTheOneBeforeItLeaves) {
  popups.showCustomMessageNope("Offer", "Take it?",
                               [this] { popups.showCustomMessage("Thanks!", ""); });
  game.wait(300);
  game.tapOn("popupOk");
  game.wait(1000);
  EXPECT_TRUE(game.sees("Thanks!"));
  EXPECT_FALSE(game.sees("Offer"));
  EXPECT_TRUE(popups.customMessageShowing());
}

TEST_F(Popups, EachStyleHasItsFontSizes) {
  const struct {
    MessageStyle style;
    float title, text;
  } cases[] = {{MessageStyle::Plain, 38, 24},
               {MessageStyle::SmallTitle, 34, 23},
               {MessageStyle::SmallText, 38, 21},
               {MessageStyle::SmallTitleAndText, 34, 21}};
  // Nothing hides the popup between rounds, so each round after the first also replaces one that
  // is showing.
  for (const auto& [style, title, text] : cases) {
    popups.showCustomMessage("Title", "Text", style);
    game.wait(300);
    EXPECT_FLOAT_EQ(game.find("Title")->bounds.height, title) << title << " " << text;
    EXPECT_FLOAT_EQ(game.find("Text")->bounds.height, text) << title << " " << text;
  }
}

// Needs a device of its own, hence no fixture. The panel should be 298 * 0.86 = 256.28 wide, and
// {180, 240} is the middle of 360 by 480, which has the same 3:4 shape as the screen.
TEST(TabletPopups, AreSmallerAndCentred) {
  TestDevice device{{.model = "iPad Air", .pixelWidth = 1536, .pixelHeight = 2048}};
  TestGame game(device);
  game.game.popups.showCustomMessage("Title", "Text");
  game.wait(300);
  const Rect panel = game.find("images/gameUI/missions/mission_panel_back.png")->bounds;
  EXPECT_NEAR(panel.width, 298 * 0.86, 0.01);
  EXPECT_NEAR((panel.centre() - Vec2{180, 240}).length(), 0, 0.01);
}

}  // namespace
}  // namespace zubbly
