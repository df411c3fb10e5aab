/*
 * Carries what the stores share: a panel that slides in and out, buttons that refuse presses while
 * a panel is busy, and the sale of power-ups. A sale runs from affords through charge to the stock
 * and the thanks. A player short of coins gets a popup instead, and accepting it only reports
 * OpenCoins, so opening the coin store is left to whoever set onComplete.
 */
#include "panels/store_panel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/text.h"
#include "services/services.h"
#include "ui/background_size.h"
#include "ui/fonts.h"
#include "ui/message_popups.h"

namespace zubbly {
namespace {

constexpr float closeInset = 26;

}  // namespace

void offerCoins(MessagePopups& popups, Action onAccepted) {
  popups.showCustomMessageNope(
      "Oh Uh!", "You don't have enough coins!\nWould you like to buy some?", std::move(onAccepted));
}

StorePanel::StorePanel(Engine& engine, PanelContext& context, StoreOptions options,
                       std::string_view atlas, const SlidingPanelStyle& style)
    : SlidingPanel(engine, style),
      context_(context),
      services_(context.services),
      options_(std::move(options)),
      sheet_(engine.resources().sheet(atlas, SheetLoadMode::BaseDescriptor)) {}

void StorePanel::open() {
  slideIn(options_.y, [this] { report(StoreEvent::SlidIn); });
}

// Reports before it returns, whereas open reports from the callback that it hands to slideIn.
void StorePanel::openAtOnce() {
  placeAt(options_.y);
  report(StoreEvent::SlidIn);
}

// Both steps wait for the end of the slide, for the panel shows the atlas's frames until then.
void StorePanel::close() {
  slideOut([this] {
    report(StoreEvent::SlidOut);
    context_.releaseAtlas();
  });
}

float StorePanel::centreX() const {
  return engine().screen().centre().x;
}

// A screen 480 high shows 380 of a panel that rests at y = 100, and needs 520 of one at y = -40.
float StorePanel::visibleHeight() const {
  return engine().screen().height - options_.y;
}

void StorePanel::addFullBack(float extraHeight) {
  Size size = backgroundSize(engine().screen());
  // A panel that rests above the top edge must still reach the bottom one.
  size.height = std::max(size.height + extraHeight, visibleHeight());
  auto& back = content().addAt<Image>({centreX(), 0}, "images/general/panel_back_full.png", size);
  back.anchor.y = 0;
  back.onTouch = swallowTouch;
}

Button& StorePanel::addCloseButton(float y) {
  auto& close = content().addAt<Button>({engine().screen().width - closeInset, y},
                                        options_.closeRelease, sheet_, "btn_close0001");
  close.id = options_.closeId;
  // not_fn keeps its own copy of panelBusy, so replacing the one in the context later would not
  // reach buttons already made.
  close.accepts = std::not_fn(context_.panelBusy);
  close.onRelease = options_.closeFunction;
  return close;
}

Button& StorePanel::addButton(Group& parent, Vec2 position, std::string_view frame,
                              Action onRelease) {
  auto& button = parent.addAt<Button>(position, Release::Inside, sheet_, frame);
  button.accepts = std::not_fn(context_.panelBusy);
  button.onRelease = std::move(onRelease);
  return button;
}

Button& StorePanel::addBuyButton(Group& parent, Vec2 position, int price, Action onRelease,
                                 float priceSize) {
  constexpr float faceY = -2;
  constexpr float coinScale = 0.55f;
  constexpr float gap = 2;
  Button& button = addButton(parent, position, "btn_buy", std::move(onRelease));
  auto& coin = button.add<FrameImage>(sheet_, "coin_noglow");
  coin.setScale(coinScale);
  auto& cost = button.add<BitmapText>(fonts::price, std::to_string(price), priceSize);
  // Coin and price are centred as one pair. A coin 40 wide is drawn 22 wide; with a price 30 wide
  // it sits at -16 and the price at 12, so the pair spans -27 to 27 with the gap of 2 between
  // them.
  coin.moveTo({-(cost.width + gap) / 2, faceY});
  cost.moveTo({(coin.width * coinScale + gap) / 2, faceY});
  return button;
}

bool StorePanel::affords(int price) {
  services_.audio.playSound("btnOpen");
  // A price equal to the player's coins is affordable.
  if (price <= services_.player.playerCoins) return true;
  offerCoins(context_.popups, scope().guard([this] { acceptCoinOffer(); }));
  return false;
}

void StorePanel::acceptCoinOffer() {
  services_.audio.playSound("btnOpen");
  report(StoreEvent::OpenCoins);
}

void StorePanel::charge(int price) {
  // The caller must have asked affords first, so a refusal here counts as a programming error.
  // buyPowerup charges before it adds stock, so this throw gives nothing away.
  if (!services_.player.spendCoins(price)) throw std::logic_error("a price was not checked");
}

bool StorePanel::buyPowerup(const PowerupOffer& offer) {
  if (!affords(offer.cost)) return false;
  charge(offer.cost);
  services_.powerups.addPower(offer.powerup, offer.amount);
  context_.popups.showCustomMessage("Thanks!", "You've just bought a powerup!");
  return true;
}

void StorePanel::report(StoreEvent event) const {
  if (options_.onComplete) options_.onComplete(event);
}

}  // namespace zubbly
