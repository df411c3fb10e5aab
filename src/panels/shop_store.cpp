/*
 * Lists the power-ups on sale with their stock and a buy button each. The header and close button
 * are built once, while the rows live in a group of their own that is thrown away and rebuilt
 * after each successful purchase to show the new stock.
 */
#include "panels/shop_store.h"

#include "engine/text.h"
#include "services/services.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr float headerHeight = 130;
constexpr float rowPitch = 80;

}  // namespace

ShopStore::ShopStore(Engine& engine, PanelContext& context, StoreOptions options)
    : StorePanel(engine, context, std::move(options), "images.shop.shopUi") {
  addFullBack(24);
  content().addAt<FrameImage>({centreX(), headerHeight / 2}, sheet_, "header_store");
  addCloseButton(44);
  buildShopPage();
}

void ShopStore::buildShopPage() {
  // Empty on the first call, from the constructor.
  page_.remove();
  page_ = content().add<Group>();
  services_.powerups.getpowers();
  // The row centres come at 130 + 56 = 186, then 266 and 346.
  float y = headerHeight + 56;
  for (const PowerupOffer& offer : powerupsOnSale) {
    addRow(offer, y);
    y += rowPitch;
  }
}

void ShopStore::addRow(const PowerupOffer& offer, float y) {
  const int stock = services_.powerups.powerInventory(offer.powerup);
  auto& row = page_->addAt<Group>({centreX(), y});
  row.add<Image>("images/general/sunken_box_get_lives_powerups.png", Size{268, 70});
  row.addAt<FrameImage>({-100, 0}, sheet_, offer.image);
  row.addAt<BitmapText>({-77, 20}, fonts::price, std::to_string(stock), 22).anchor.x = 0;
  row.addAt<BitmapText>({-14, -1}, fonts::counter, offer.title, 22,
                        TextLayout{.lineSpacing = 0.72f});
  // The id is the power-up's enum value, not the row's position.
  addBuyButton(row, {84, 2}, offer.cost, [this, &offer] { onShopItemTouch(offer); }).id =
      std::to_string(static_cast<int>(offer.powerup));
}

void ShopStore::onShopItemTouch(const PowerupOffer& offer) {
  // A purchase that fails is neither logged nor followed by a rebuild.
  if (!buyPowerup(offer)) return;
  EventParameters attributes = options_.attributes();
  // The frame name identifies the power-up, as titles may contain line breaks.
  attributes.emplace_back("powerup", offer.image);
  services_.analytics.logEvent("powerup_bought", attributes);
  buildShopPage();
}

}  // namespace zubbly
