/*
 * Drives the menu as a finger would and checks its paged islands, its stores and its settings
 * panel. Tests enter the scene, then tap, drag or press the back key, with a wait after each so
 * that the movement is over. Where a test calls the game directly instead of a fixture helper, it
 * means to act during a movement or to look after a single step. Results are read from the stage,
 * the current scene, the console and the events taken from the game.
 */
#include <gmock/gmock.h>

#include "scenes/routes.h"
#include "support/test_game.h"

namespace zubbly {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* homeIsland = "images/menu/k.png";
constexpr const char* iceIsland = "images/menu/s.png";
constexpr const char* factoryIsland = "images/menu/i.png";
constexpr const char* jungleIsland = "images/menu/j.png";
constexpr const char* hand = "images/tutorial/monsterHand.png";

class Menu : public testing::Test {
 protected:
  void enter() {
    gotoMenu(game.game.context, slowFade);
    game.wait(600);
  }
  void press(std::string_view what) {
    game.tapOn(what);
    game.wait(600);
  }
  // Returns whether the game used the key. False means that nothing was left to close and the key
  // is passed on to the system.
  bool back() {
    const bool consumed = game.back();
    game.wait(600);
    return consumed;
  }
  // There is no move in between, so the menu has to judge the gesture from where the finger is
  // lifted.
  void drag(Vec2 from, Vec2 by) {
    game.down(from);
    game.up(from + by);
    game.wait(600);
  }
  void swipe(float distance) { drag({160, 495}, {distance, 0}); }
  Vec2 centreOf(std::string_view what) { return game.find(what).value().bounds.centre(); }
  const std::string& scene() { return game.engine.scenes().currentName(); }

  // The pictures of that name, on the screen or off it.
  std::vector<SeenObject> built(std::string_view image) {
    auto objects = survey(game.engine.stage());
    std::erase_if(objects, [&](const SeenObject& seen) { return seen.appearance.image != image; });
    return objects;
  }
  // The current page has the most opaque dot, so its place among the dots gives the page. This
  // relies on the survey listing the dots in page order.
  int dottedPage() {
    const auto dots = built("images/menu/dot.png");
    return 1 +
           static_cast<int>(std::ranges::max_element(dots, {}, &SeenObject::alpha) - dots.begin());
  }

  TestDevice device;
  TestGame game{device};
};

TEST_F(Menu, ASwipeOfFiftyTurnsThePageAndOnlyNeighboursStayBuilt) {
  enter();
  game.down({100, 495});
  game.move({200, 495});
  // There is no page before the first, so the island does not follow a finger that pulls to the
  // right.
  EXPECT_EQ(centreOf(homeIsland).x, 160);
  game.up({200, 495});
  game.wait(600);
  swipe(-49);
  EXPECT_EQ(centreOf(homeIsland).x, 160);
  EXPECT_FALSE(game.sees("images/menu/star.png"));

  swipe(-50);
  EXPECT_EQ(dottedPage(), 2);
  EXPECT_TRUE(game.sees("images/menu/star.png"));
  // From page 2 this swipes once past the last page and must stop at 4. The ice island is on page
  // 2, two pages away, and so is no longer built.
  for (int turn = 0; turn < 3; ++turn) swipe(-50);
  EXPECT_EQ(dottedPage(), 4);
  EXPECT_EQ(centreOf(jungleIsland).x, 160);
  EXPECT_EQ(built(iceIsland).size(), 0);
  // Back on page 3 the ice island is a neighbour again and is built, while the home island, two
  // pages away, is not.
  swipe(50);
  EXPECT_TRUE(game.sees(factoryIsland));
  EXPECT_EQ(built(iceIsland).size(), 1);
  EXPECT_EQ(built(homeIsland).size(), 0);
}

TEST_F(Menu, ATouchOnAnIslandIsATapUntilItStraysSideways) {
  enter();
  // Five units sideways are too many for a tap and too few for a page, so nothing happens.
  drag(centreOf(homeIsland), {5, 0});
  // A swipe may start on an island too: it turns the page and does not enter the world.
  drag(centreOf(homeIsland), {-50, 0});
  EXPECT_EQ(dottedPage(), 2);
  swipe(50);
  EXPECT_EQ(scene(), "scenes.menu");
  // Four units sideways still count as a tap, however far the finger has moved up or down.
  drag(centreOf(homeIsland), {4, -300});
  EXPECT_EQ(scene(), "scenes.levelSelect");
}

TEST_F(Menu, ALockedIslandSaysWhatOpensItAndTheLastSaysNothing) {
  enter();
  swipe(-50);
  press(iceIsland);
  EXPECT_TRUE(game.sees("This world is currently locked,\nget 80 stars overall to unlock it!"));
  back();
  swipe(-50);
  press(factoryIsland);
  EXPECT_TRUE(game.sees("This world is currently locked,\nwork your way here to unlock it!"));
  back();
  swipe(-50);
  press(jungleIsland);
  EXPECT_TRUE(game.sees("Coming\nSoon!"));
  EXPECT_FALSE(game.sees("Locked!"));
  EXPECT_EQ(scene(), "scenes.menu");
}

TEST_F(Menu, AWorldEarnedWithStarsIsReportedAndEnteredWithItsHero) {
  // 27 levels with three stars make 81, just past the 80 that open the ice island. Level 30 is not
  // among them, so no world opens by a finished last level.
  for (int level = 1; level <= 27; ++level) {
    game.services.database.saveLevelScore(1, {.id = level, .score = 900, .stars = 3});
  }
  enter();
  EXPECT_THAT(device.console.lines, Contains("-- Unlocking: SnowCone"));
  swipe(-50);
  EXPECT_TRUE(game.sees("81"));
  EXPECT_FALSE(game.sees("images/menu/pad80.png"));
  press(iceIsland);
  EXPECT_EQ(scene(), "scenes.levelSelect");
  EXPECT_EQ(game.services.player.currentWorld, 4);
  EXPECT_EQ(game.services.player.chosenCharacter, 3);
}

TEST_F(Menu, ALoginOrAHeroThatArrivesMeanwhileShowsAtOnce) {
  enter();
  swipe(-50);
  EXPECT_TRUE(game.sees("fb"));
  EXPECT_TRUE(game.sees("images/menu/pad200.png"));
  game.services.playfab.sessionToken = "ticket";
  game.services.player.char1Unlocked = true;
  // A single step, with no new visit to the menu: both changes must show on the page that is
  // already built.
  game.step();
  EXPECT_FALSE(game.sees("fb"));
  // With the login button gone, the dots move level with the shop button.
  EXPECT_EQ(centreOf("images/menu/dot.png").y, centreOf("shop").y);
  EXPECT_TRUE(game.sees(iceIsland));
  EXPECT_FALSE(game.sees("images/menu/pad200.png"));
}

TEST_F(Menu, TheBackKeyClosesOneStoreAtATimeAndThenGoesToTheSystem) {
  enter();
  // With no coins, tapping a price brings a message whose button leads to the coin store on top of
  // the shop.
  game.services.player.playerCoins = 0;
  press("shop");
  press("40");
  press("popupOk");
  EXPECT_TRUE(game.sees("coinPlus"));
  EXPECT_TRUE(back());
  EXPECT_FALSE(game.sees("coinPlus"));
  EXPECT_TRUE(game.sees("header_store"));
  EXPECT_TRUE(back());
  EXPECT_FALSE(game.sees("header_store"));
  // Both stores are closed, so the menu leaves the key to the system.
  EXPECT_FALSE(back());
}

TEST_F(Menu, TheCoinStoreClosesWithTheOpeningSoundAndTheShopWithTheClosingOne) {
  enter();
  game.services.player.playerCoins = 0;
  press("shop");
  press("40");
  press("popupOk");
  // Throws away the sounds made so far, so that the check below sees just the two closings.
  game.takeEvents("sound");
  press("coinPlus");
  EXPECT_TRUE(game.sees("header_store"));
  press("shop");
  EXPECT_FALSE(game.sees("header_store"));
  EXPECT_THAT(game.takeEvents("sound"), ElementsAre("btnOpen", "btnClose"));
}

TEST_F(Menu, AStoreThatRefusesToOpenLeavesTheIslandsAlive) {
  enter();
  // Read while the menu is at rest, because the later tap goes to a bare position while the shop
  // is still leaving.
  const Vec2 shop = centreOf("shop");
  press("shop");
  game.back();
  game.wait(230);  // nearly out: the button is clear of it
  game.tap(shop);
  game.wait(600);
  EXPECT_FALSE(game.sees("header_store"));
  // The refused tap must not leave the islands switched off, as they would be under an open store.
  press(homeIsland);
  EXPECT_EQ(scene(), "scenes.levelSelect");
}

TEST_F(Menu, TheHandHintComesBackUntilItHasBeenSeen) {
  enter();
  // The first visit is cut short by tapping the island, so the hint has to come again on the
  // second.
  press(homeIsland);
  enter();
  game.wait(3000);
  EXPECT_TRUE(game.sees(hand));
  game.wait(2500);
  EXPECT_FALSE(game.sees(hand));
  enter();
  game.wait(500);
  EXPECT_FALSE(game.sees(hand));
}

class MenuSettings : public Menu {
 protected:
  MenuSettings() {
    enter();
    press("settings");
  }
};

TEST_F(MenuSettings, BackLeavesASubPageWhereItsCloseButtonLeavesThePanel) {
  // Tapped without a wait, so the back key arrives during the change of page. It is used up but
  // changes nothing: the sub-page is still there afterwards.
  game.tapOn("unlock");
  EXPECT_TRUE(back());
  EXPECT_THAT(device.console.lines, Contains("-- Transition in progress, can't go back."));
  EXPECT_FLOAT_EQ(game.find("15").value().alpha, 0.3f);
  // The first key here returns to the main page with the volume knobs, and the next one closes the
  // panel.
  back();
  EXPECT_TRUE(game.sees("Volume"));
  back();
  EXPECT_FALSE(game.sees("Volume"));

  press("settings");
  press("info");
  // The close button on a sub-page shuts the whole panel. The island could not be entered if it
  // were still open.
  press("close");
  press(homeIsland);
  EXPECT_EQ(scene(), "scenes.levelSelect");
}

TEST_F(MenuSettings, EachKnobSavesItsOwnVolume) {
  // The knobs go opposite ways, so a mix-up of the two values would show in the saved record.
  drag(centreOf("music"), {150, 0});
  drag(centreOf("sound"), {-150, 0});
  EXPECT_EQ(game.services.database.loadSoundInfo(), (SoundInfo{1, 0, 1}));
}

TEST_F(MenuSettings, AButtonActsWhereverItIsReleasedButALinkOnlyOnItself) {
  const Settings& settings = game.services.settings;
  // Released 200 units away, the games button still opens its page. The fb link, dragged just as
  // far, opens nothing, which is why two addresses are expected and not three.
  drag(centreOf("games"), {0, -200});
  press("info");
  drag(centreOf("fb"), {0, 200});
  press("wexmoor");
  EXPECT_THAT(game.takeEvents("address"),
              ElementsAre(settings.publisherPage.on(game.services.platform), settings.studio.site));
}

TEST_F(MenuSettings, RatingEndsThePrompts) {
  press("rate");
  for (int visit = 0; visit < 30; ++visit) EXPECT_FALSE(game.services.rating.countVisit());
}

TEST_F(MenuSettings, TheCreditsComeRoundAgainFromBelow) {
  press("info");
  // Takes the last object of the survey as the credits, which holds while nothing is drawn after
  // them.
  const auto credits = [&] { return survey(game.engine.stage()).back().bounds; };
  const Rect atFirst = credits();
  game.wait(18'000);
  // Vertical positions grow downwards, so the text has climbed by more than nine tenths of its
  // height. One second later it is well below its starting place, on its way up again.
  EXPECT_LT(credits().top, atFirst.top - atFirst.height * 0.9f);
  game.wait(1000);
  EXPECT_GT(credits().top, atFirst.top + 170);
}

}  // namespace
}  // namespace zubbly
