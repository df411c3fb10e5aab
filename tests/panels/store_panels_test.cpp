/*
 * Exercises the coin, lives and shop panels as a scene would use them, with callbacks that record
 * every StoreEvent and answer the offer of coins by opening the coin store. The panels slide, so
 * most steps wait for the slide to end, while some tests act in the middle of it on purpose.
 * Balances are read again after a relaunch where the test is about what has been saved.
 */
#include "panels/panels_test.h"

namespace zubbly {
namespace {

using enum StoreEvent;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* coinOffer = "You don't have enough coins!\nWould you like to buy some?";

class StorePanelsTest : public PanelsTest {
 protected:
  // Answers the coin offer as the scenes do.
  StoreOptions options(float y = 0) {
    const auto onComplete = [this](StoreEvent event) {
      heard.push_back(event);
      if (event != OpenCoins) return;
      // The coin store is shown before the lives store is hidden, which is why its SlidIn comes
      // ahead of the other's SlidOut.
      panels().showCoinStore(options());
      panels().hideLivesStore();
    };
    return {.y = y,
            .onComplete = onComplete,
            .closeFunction = [this] { panels().hideCoinStore(); },
            .closeId = "callersClose"};
  }

  // Sets the balance in memory and takes hearts away before the panel opens, so that it shows the
  // state under test.
  void openLives(int coins, int heartsLost) {
    player().playerCoins = coins;
    for (int i = 0; i < heartsLost; ++i) game->services.hearts.minusHeart();
    panels().showLivesStore(options());
    settle();
  }

  std::vector<StoreEvent> heard;
};

// At 250 ms the slide is under way: a second store is refused, the hide is ignored and the tap
// buys nothing. After the slide the same close works.
TEST_F(StorePanelsTest, NothingOpensClosesOrReactsDuringASlide) {
  ASSERT_TRUE(panels().showCoinStore(options()));
  game->wait(250);
  EXPECT_FALSE(panels().showShopStore(options()));
  panels().hideCoinStore();
  game->tapOn("1");
  settle();
  EXPECT_FALSE(game->engine.alerts().showing());
  EXPECT_THAT(heard, ElementsAre(SlidIn));

  press("callersClose");
  EXPECT_THAT(heard, ElementsAre(SlidIn, SlidOut));
  EXPECT_FALSE(game->sees("header_coins"));
}

TEST_F(StorePanelsTest, CleaningUpInMidSlideCallsNobodyAndBlocksNothing) {
  panels().showLivesStore(options());
  // Stops well inside the slide. The later settle gives a callback that had survived the cleaning
  // time to fire.
  game->wait(100);
  panels().cleanMenus();
  EXPECT_FALSE(panels().panelBusy());
  settle();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(game->engine.overlayLayer().children().empty());
}

TEST_F(StorePanelsTest, NoTouchGetsPastAStoreEvenOnATallScreen) {
  device.info.pixelHeight = 1400;
  // The constructor has already launched a game with the old screen, so the new height needs
  // another launch.
  launch();
  int leaked = 0;
  // Counts the touches that get past the panel. The taps land 2 units from the top left and bottom
  // right corners, where a backdrop that is too small would leave a gap.
  game->engine.input().onScreenTouch.listen(game->engine.overlayLayer().scope(),
                                            [&](const Touch&) { return ++leaked > 0; });
  for (const auto show :
       {&Panels::showCoinStore, &Panels::showLivesStore, &Panels::showShopStore}) {
    (panels().*show)(options(-12));
    settle();
    game->tap({2, 2});
    game->tap({318, game->engine.screen().height - 2});
    panels().cleanMenus();
  }
  EXPECT_EQ(leaked, 0);
}

TEST_F(StorePanelsTest, ARefillCostsSixtyAndIsRefusedWhenFull) {
  openLives(120, 3);
  // The countdown must move on while the panel is open: after 1.5 seconds the old text is gone and
  // the current one shows.
  const std::string countdown = game->services.hearts.formattedTime();
  game->wait(1500);
  EXPECT_FALSE(game->sees(countdown));
  EXPECT_TRUE(game->sees(game->services.hearts.formattedTime()));

  press("btn1");
  expectPopup("Your hearts have been refilled!");
  // The hearts are full by now, so this press must cost nothing: 120 - 60 leaves 60.
  press("btn1");
  expectPopup("You already have full hearts!");
  EXPECT_EQ(player().sessionSpending, 60);
  EXPECT_THAT(game->takeEvents("analytics"), ElementsAre("hearts_refilled"));
  launch();
  EXPECT_EQ(player().playerCoins, 60);
  EXPECT_EQ(game->services.hearts.numHearts(), 5);
}

TEST_F(StorePanelsTest, UnlimitedHeartsAreSoldOnce) {
  // 16000 coins would pay for two sales at 8000, so the refusal of the second is not for want of
  // money.
  openLives(16000, 2);
  press("btn2");
  expectPopup("You now have unlimited hearts and\nwon't ever have to wait again!");
  press("btn2");
  expectPopup("You already have unlimited hearts!");
  launch();
  EXPECT_EQ(player().playerCoins, 8000);
  EXPECT_TRUE(player().unlimitedHearts);
  EXPECT_EQ(game->services.hearts.numHearts(), 5);
}

TEST_F(StorePanelsTest, TheCoinStoreTakesTheLivesStoresPlace) {
  // One coin short of the 60 that a refill costs.
  openLives(59, 0);
  press("btn1");
  expectPopup(coinOffer);
  EXPECT_THAT(heard, ElementsAre(SlidIn, OpenCoins, SlidIn, SlidOut));
  EXPECT_TRUE(game->sees("header_coins"));
  EXPECT_FALSE(game->sees("header_get_lives"));
  EXPECT_FALSE(panels().panelBusy());
}

TEST_F(StorePanelsTest, TheShopSellsToTheLastCoinAndWaitsBeneathTheCoinStore) {
  // Too little for the item at 40, exactly enough for the one at 20.
  player().playerCoins = 20;
  panels().showShopStore(options());
  settle();
  press("40");
  expectPopup(coinOffer);
  // Closes the coin store that the offer opened; the shop is still there beneath it and takes the
  // next press.
  press("callersClose");

  press("20");
  expectPopup("You've just bought a powerup!");
  EXPECT_THAT(game->texts(), Contains("4"));
  EXPECT_THAT(device.console.lines, Contains("analytics: powerup_bought world=generic "
                                             "level=generic powerup=powerup_teleport"));
  launch();
  game->services.powerups.getpowers();
  EXPECT_EQ(player().playerCoins, 0);
  EXPECT_EQ(game->services.powerups.powerInventory(Powerup::Teleport), 4);
  EXPECT_EQ(game->services.powerups.powerInventory(Powerup::Megamind), 1);
}

}  // namespace
}  // namespace zubbly
