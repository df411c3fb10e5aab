/*
 * Offers two purchases with coins, a refill and unlimited hearts, above a countdown to the next
 * heart. Both follow the same order: check the coins, turn away a player who already has the
 * goods, charge, fill the hearts, then give thanks. Nothing is charged until both checks have
 * passed. The countdown is a repeating task that is kept as a member so that closing can stop it.
 */
#include "panels/lives_store.h"

#include "engine/engine.h"
#include "engine/text.h"
#include "services/services.h"
#include "ui/fonts.h"
#include "ui/message_popups.h"

namespace zubbly {
namespace {

constexpr int refillPrice = 60;
constexpr int unlimitedPrice = 8000;
constexpr float buyButtonScale = 1.28f;

}  // namespace

// What tells one row from the other; `badge` is a frame name in the store's sheet.
struct LivesStore::Offer {
  const char* id;
  const char* label;
  const char* badge;
  int price;
};

LivesStore::LivesStore(Engine& engine, PanelContext& context, StoreOptions options)
    : StorePanel(engine, context, std::move(options), "images.lives.livesUi",
                 {.dimOpacity = 0.2f}) {
  auto& card = content().addAt<Group>(engine.screen().centre());
  card.add<Image>("images/general/panel_back_medium.png", Size{301, 373});
  card.addAt<FrameImage>({0, -162}, sheet_, "header_get_lives");
  addButton(card, {132, -178}, "btn_close0001", [this] {
    services_.audio.playSound("btnClose");
    close();
  }).id = "close";
  card.addAt<FrameImage>({104, 136}, sheet_, "get_lives_char");

  addRow(card, -78, {"btn1", "Refill all Lives", "times5", refillPrice}, [this] { buyRefill(); });
  addRow(card, 2, {"btn2", "Infinite Lives", "infinite_icon", unlimitedPrice},
         [this] { buyUnlimited(); });
  addCountdown(card);
}

void LivesStore::close() {
  // Stops the text from being refreshed as soon as closing begins, before the base class does its
  // part.
  refreshCountdown_.cancel();
  StorePanel::close();
}

void LivesStore::addRow(Group& card, float y, const Offer& offer, Action onBuy) {
  auto& row = card.addAt<Group>({0, y});
  row.add<Image>("images/general/sunken_box_get_lives_powerups.png", Size{268, 70});
  row.addAt<FrameImage>({-92, 0}, sheet_, "heart");
  row.addAt<FrameImage>({-68, 16}, sheet_, offer.badge);
  row.addAt<BitmapText>({44, -19}, fonts::label, offer.label, 25);
  // The scale below enlarges the price as well: 25 / 1.28 is about 19.5, which comes out at 25
  // again, the size of the label above.
  Button& buy = addBuyButton(row, {44, 12}, offer.price, std::move(onBuy), 25 / buyButtonScale);
  buy.setScale(buyButtonScale);
  buy.id = offer.id;
}

void LivesStore::addCountdown(Group& card) {
  const Hearts& hearts = services_.hearts;
  card.addAt<BitmapText>({0, 72}, fonts::title, "NEW LIFE", 38);
  auto& countdown = card.addAt<BitmapText>({0, 120}, fonts::countdown, hearts.formattedTime(), 56,
                                           TextLayout{.fitWidth = 132});
  // Both references stay valid while the panel lives: the text is a child of its card, and the
  // hearts belong to the services.
  refreshCountdown_ = scope().every(
      Hearts::shownRefresh, [&countdown, &hearts] { countdown.setText(hearts.formattedTime()); });
}

void LivesStore::buyRefill() {
  // Coins are checked before hearts, so a player who is short of coins does not get the message
  // about full hearts.
  if (!affords(refillPrice)) return;
  if (services_.hearts.numHearts() == maxHearts) {
    return context_.popups.showCustomMessage("Oh Uh!", "You already have full hearts!",
                                             MessageStyle::SmallTitle);
  }
  charge(refillPrice);
  fillHearts("hearts_refilled");
  context_.popups.showCustomMessage("Thanks!", "Your hearts have been refilled!",
                                    MessageStyle::SmallTitle);
}

void LivesStore::buyUnlimited() {
  Player& player = services_.player;
  if (!affords(unlimitedPrice)) return;
  // Unlimited hearts are bought once; this keeps a second touch from charging again.
  if (player.unlimitedHearts) {
    return context_.popups.showCustomMessage("Oh Uh!", "You already have unlimited hearts!",
                                             MessageStyle::SmallTitleAndText);
  }
  // Set first, so that one write saves the payment together with what it buys.
  player.unlimitedHearts = true;
  charge(unlimitedPrice);
  fillHearts("hearts_unlimited");
  context_.popups.showCustomMessage(
      "Thanks!", "You now have unlimited hearts and\nwon't ever have to wait again!",
      MessageStyle::SmallTitleAndText);
}

// Shared by both purchases. The analytics event tells them apart, while the adjust event is the
// same for both.
void LivesStore::fillHearts(const std::string& event) {
  services_.analytics.logEvent(event, options_.attributes());
  services_.adjust.logEvent(services_.adjust.token(tracked::heartsBought));
  // Enough calls to fill up from none. The count already there is not looked at, so keeping to the
  // maximum is left to addHeart().
  for (int i = 0; i < maxHearts; ++i) services_.hearts.addHeart();
}

}  // namespace zubbly
