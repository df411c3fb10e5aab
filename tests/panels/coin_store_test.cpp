/*
 * Buys coin packs through the panel, or has the sandbox store report transactions directly, and
 * checks what the player is credited. A new player starts with 40 coins, so the expected balances
 * are 40 plus the packs paid for. The device outlives each launch(), which lets a test restart the
 * game and look at what was really saved.
 */
#include "panels/panels_test.h"

namespace zubbly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string pack650 = "org.example.zubbly.coins_650";

class CoinStoreTest : public PanelsTest {
 protected:
  void openStore(StoreOptions options = {}) {
    panels().showCoinStore(std::move(options));
    settle();
  }
};

// Two packs under each of two models make four purchases: 40 + 4 * 1500 = 6040 coins. The console
// belongs to the device and gathers the lines of both runs, yet exactly two of the four purchases
// may log that the product was consumed.
TEST_F(CoinStoreTest, APackCanBeBoughtAgainAndAgainInEitherStore) {
  for (const char* model : {"iPhone", "Pixel"}) {
    device.info.model = model;
    launch();
    openStore({.world = 3, .levelReached = 7});
    for (int i = 0; i < 2; ++i) {
      press("3");
      press("Buy");
      expectPopup("You bought 1500 coins!");
    }
    // The store is opened once per model, so one payment_open stands before two pairs of start and
    // success.
    EXPECT_THAT(game->takeEvents("analytics"),
                ElementsAre("payment_open", "payment_start_1500", "payment_success_1500",
                            "payment_start_1500", "payment_success_1500"));
  }
  launch();
  EXPECT_EQ(player().playerCoins, 40 + 4 * 1500);
  EXPECT_THAT(device.console.lines, Contains("Product consumed").Times(2));
  EXPECT_THAT(device.console.lines, Contains("analytics: payment_success_1500 world=3 level=7 "
                                             "pack=org.example.zubbly.coins_1500"));
}

TEST_F(CoinStoreTest, ACancelledFailedOrForbiddenPurchaseCreditsNothing) {
  openStore();
  press("1");
  press("Cancel");
  expectPopup("Your request has been cancelled.");

  // With the connection failing, the error comes straight after the pack is pressed, with no
  // purchase dialog to answer.
  sandbox().store.connection.failing = true;
  press("1");
  expectPopup("Something went wrong with the\nrequest... Please try again soon.");
  // One failure is the cancelled purchase, the other the failed request.
  EXPECT_THAT(game->takeEvents("analytics"), Contains("payment_fail_75").Times(2));

  // A forbidden purchase must end in an alert without leaving the activity indicator up.
  sandbox().store.purchasingAllowed = false;
  press("1");
  EXPECT_THAT(game->takeEvents("alert"), ElementsAre("Alert"));
  EXPECT_FALSE(game->engine.alerts().activityShowing());
  EXPECT_EQ(player().playerCoins, 40);
}

TEST_F(CoinStoreTest, APurchaseCutShortByAKillIsCreditedOnceAtTheNextStart) {
  openStore();
  // Stalling before the purchase leaves it without an answer, so launch() kills the game while the
  // indicator still shows.
  sandbox().store.connection.stall();
  press("2");
  press("Buy");
  EXPECT_TRUE(game->engine.alerts().activityShowing());

  launch();
  settle();
  expectPopup("You bought 650 coins!");
  // The second restart would credit the pack again if the transaction were still open.
  launch();
  settle();
  EXPECT_EQ(player().playerCoins, 40 + 650);
}

// A transaction must be finished even when it earns nothing, and the player is told nothing about
// it.
TEST_F(CoinStoreTest, MoneyGivenBackIsFinishedButCreditsNothing) {
  for (const auto state : {TransactionState::Revoked, TransactionState::Refunded}) {
    sandbox().store.report(pack650, state);
    settle();
    EXPECT_THAT(game->takeEvents("store"), ElementsAre("finish " + pack650));
  }
  EXPECT_THAT(game->texts(), IsEmpty());
  EXPECT_EQ(player().playerCoins, 40);
}

TEST_F(CoinStoreTest, AReceiverThatFailsDoesNotKeepTheTransactionOpen) {
  // The exception must not escape or stop the finish that the last line expects.
  game->services.iap.setCallback([](const PurchaseResult&) { throw std::runtime_error("oops"); });
  sandbox().store.report(pack650, TransactionState::Purchased);
  settle();
  EXPECT_THAT(game->takeEvents("store"), ElementsAre("finish " + pack650));
}

// One listing has its own price and the other has none, so the panel must show a mix of store
// price and default.
TEST_F(CoinStoreTest, TheStoresOwnPricesReplaceTheDefaults) {
  sandbox().store.listings[pack650].localizedPrice = "5,49 €";
  sandbox().store.listings["org.example.zubbly.coins_75"].localizedPrice.reset();
  settle();
  openStore();
  EXPECT_TRUE(game->sees("5,49 €"));
  EXPECT_TRUE(game->sees("£0.69"));
}

}  // namespace
}  // namespace zubbly
