/*
 * Fills a page with one row per coin pack and settles what comes of a purchase. Touching a row's
 * button records the start and asks the in-app service to buy; coins are credited later, in the
 * callback that the constructor registers. That callback holds the shared context and a copy of
 * the store's attributes, not the store itself, so it still works after the store has closed.
 */
#include "panels/coin_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text.h"
#include "services/services.h"
#include "ui/fonts.h"
#include "ui/message_popups.h"

namespace zubbly {
namespace {

constexpr float headerHeight = 76;
constexpr float listMargin = 8;
constexpr float widestRowPitch = 75;  // keeps the list clear of the meadow on the back
constexpr Colour priceColour = Colour::rgb(92, 52, 20);

EventParameters withPack(EventParameters attributes, const CoinPack& pack) {
  attributes.emplace_back("pack", pack.productIdentifier);
  return attributes;
}

// A product that is not in the catalogue was still paid for, and counts as the smallest pack.
const CoinPack& packOf(const std::vector<CoinPack>& packs, const std::string& product) {
  // The reference points into `packs`, which must hold at least one entry for `front()` to be
  // valid.
  const auto pack = std::ranges::find(packs, product, &CoinPack::productIdentifier);
  return pack == packs.end() ? packs.front() : *pack;
}

}  // namespace

void onPurchaseResult(PanelContext& context, const EventParameters& attributes,
                      const PurchaseResult& result) {
  Services& services = context.services;
  const CoinPack& pack = packOf(services.iap.coinIaps(), result.product);

  if (result.success) {
    // The coins come first: whatever goes wrong after this, they have been paid for.
    services.player.addCoins(pack.coins);
    context.popups.showCustomMessage("Success!", fmt::format("You bought {} coins!", pack.coins));
    services.adjust.logRevenue({.token = services.adjust.token(pack.analytics.success),
                                .revenue = pack.price,
                                .receipt = result.receipt,
                                .transactionId = result.product});
    services.analytics.logEvent(pack.analytics.success, withPack(attributes, pack));
    return;
  }
  // A result with neither success nor error counts as a cancellation by the player.
  if (result.error) {
    context.popups.showCustomMessage(
        "Oh-Uh!", "Something went wrong with the\nrequest... Please try again soon.",
        MessageStyle::SmallTitleAndText);
  } else {
    context.popups.showCustomMessage("Oh-Uh!", "Your request has been cancelled.");
  }
  // Success has returned above, so errors and cancellations are both counted as failures here.
  services.tracking.track(pack.analytics.fail, withPack(attributes, pack));
}

CoinStore::CoinStore(Engine& engine, PanelContext& context, StoreOptions options)
    : StorePanel(engine, context, std::move(options), "images.coins.coinUi") {
  services_.tracking.track(tracked::paymentOpen);
  // Takes the place of the callback set before, so a later result is reported with this opening's
  // attributes.
  services_.iap.setCallback(
      std::bind_front(onPurchaseResult, std::ref(context), options_.attributes()));

  addFullBack();
  content().addAt<FrameImage>({centreX(), headerHeight / 2}, sheet_, "header_coins");
  addCloseButton(44);
  content().addAt<FrameImage>({44, 50}, sheet_, "characters_frank").rotation = -4;

  const auto& packs = services_.iap.coinIaps();
  const float room = visibleHeight() - headerHeight - 2 * listMargin;
  // With 480 visible, the room is 480 - 76 - 16 = 388. Six packs get 388 / 6, about 64.7 each,
  // while four would get 97 and are held to 75.
  const float pitch = std::min(widestRowPitch, room / static_cast<float>(packs.size()));
  // Rows are placed by their centres, hence the half pitch: at 75 the first is at 76 + 8 + 37.5 =
  // 121.5.
  float y = headerHeight + listMargin + pitch / 2;
  for (int number = 1; const CoinPack& pack : packs) {
    addRow(pack, number++, y);
    y += pitch;
  }
}

void CoinStore::addRow(const CoinPack& pack, int number, float y) {
  auto& row = content().addAt<Group>({centreX(), y});
  row.add<FrameImage>(sheet_, "sunken_box_small");
  row.addAt<FrameImage>({-108, -1}, sheet_, pack.frame);
  row.addAt<BitmapText>({-70, 0}, fonts::title, pack.title, 26).anchor.x = 0;
  addPrice(row, pack.localizedPrice);
  // The handler keeps a reference to the pack, so the service's list must stay in place as long as
  // the button does.
  addButton(row, {108, 2}, "btn_shop", [this, &pack] { onPackTouch(pack); }).id =
      std::to_string(number);
  if (pack.bestDeal || pack.mostPopular) {
    // One badge at most: a pack with both flags shows the best deal.
    row.addAt<FrameImage>({131, -25}, sheet_, pack.bestDeal ? "best_deal" : "xMostPop");
  }
}

// The bitmap font has no other currency signs than these two.
void CoinStore::addPrice(Group& row, const std::string& price) {
  constexpr Vec2 rightEnd{70, 0};
  constexpr float size = 22;
  constexpr TextLayout layout{.fitWidth = 80};
  // The pound sign takes more than one byte in UTF-8, so it is searched for as a string, the
  // dollar as a single char.
  if (price.find("£") != std::string::npos || price.find('$') != std::string::npos) {
    // Anchored at its right end, so a longer price grows leftwards, away from the button.
    row.addAt<BitmapText>(rightEnd, fonts::label, price, size, layout).anchor.x = 1;
  } else {
    row.addAt<SystemText>(rightEnd, bubbleBold, price, size, priceColour, layout).anchor.x = 1;
  }
}

void CoinStore::onPackTouch(const CoinPack& pack) {
  services_.tracking.track(pack.analytics.start, withPack(options_.attributes(), pack));
  services_.iap.buyProduct(pack.productIdentifier);
}

}  // namespace zubbly
