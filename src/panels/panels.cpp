/*
 * Opens, replaces and closes the panels on the overlay layer, with one handle for each kind. The
 * stores go through show(), which refuses while a panel is sliding; the info panel has its own
 * rule and is refused only while the last one leaves. The panels and the purchase callback refer
 * to `context_`, so this object has to outlive them and stay where it is.
 */
#include "panels/panels.h"

#include "engine/engine.h"
#include "panels/coin_store.h"
#include "panels/connect_panel.h"
#include "panels/info_panel.h"
#include "panels/lives_store.h"
#include "panels/rate_prompt.h"
#include "panels/shop_store.h"
#include "services/services.h"

namespace zubbly {

Panels::Panels(Engine& engine, Services& services, MessagePopups& popups)
    : engine_(engine), context_{services, popups}, scope_(engine) {
  context_.panelBusy = [this] { return panelBusy(); };
  // A removed panel holds its atlas until the end of the frame.
  context_.releaseAtlas = [this] {
    scope_.after(0, [this] { engine_.resources().releaseUnused(); });
  };
  // Serves results that come before a coin store has been opened, with the attributes of default
  // options. Each CoinStore then sets its own callback.
  services.iap.initStore(
      std::bind_front(onPurchaseResult, std::ref(context_), StoreOptions{}.attributes()));
  services.login.onLoginWanted.listen(scope_, [this] { doFacebookLogin(); });
}

// Read off the panels rather than kept as a flag, which a panel removed in mid-slide would leave
// set.
bool Panels::panelBusy() const {
  const auto slides = [](const Handle<StorePanel>& panel) { return panel && panel->sliding(); };
  // An info panel that is leaving also slides but is not open, so it does not block the stores.
  return slides(coinStore_) || slides(livesStore_) || slides(shopStore_) ||
         (slides(infoPanel_) && infoPanelOpen());
}

template <typename Store>
Group* Panels::show(Handle<StorePanel>& slot, StoreOptions options) {
  if (panelBusy()) return nullptr;
  // Only a store of the same kind is replaced; the other kinds stay up.
  slot.remove();
  slot = engine_.overlayLayer().add<Store>(context_, std::move(options));
  slot->open();
  return slot.get();
}

Group* Panels::showCoinStore(StoreOptions options) {
  return show<CoinStore>(coinStore_, std::move(options));
}

Group* Panels::showLivesStore(StoreOptions options) {
  return show<LivesStore>(livesStore_, std::move(options));
}

Group* Panels::showShopStore(StoreOptions options) {
  return show<ShopStore>(shopStore_, std::move(options));
}

void Panels::hideCoinStore() {
  // A call during a slide is dropped, not put off until the slide ends.
  if (coinStore_ && !panelBusy()) coinStore_->close();
}

void Panels::hideLivesStore() {
  if (livesStore_) livesStore_->close();
}

void Panels::hideShopStore() {
  if (shopStore_) shopStore_->close();
}

Group* Panels::showInfoPanel(InfoPanelOptions options) {
  if (infoPanelHiding()) return nullptr;
  infoPanel_.remove();
  // `options` is not moved, because `noTrans` is read afterwards.
  infoPanel_ =
      engine_.overlayLayer().add<InfoPanel>(context_, options, [this] { doFacebookLogin(); });
  if (options.noTrans) {
    infoPanel_->openAtOnce();
  } else {
    infoPanel_->open();
  }
  return infoPanel_.get();
}

void Panels::hideInfoPanel() {
  if (infoPanel_) infoPanel_->close();
}

void Panels::dropLeavingInfoPanel() {
  // The panel is hidden rather than removed, so infoPanelHiding() stays true and showInfoPanel()
  // gives null until the slide has ended.
  if (infoPanelHiding()) infoPanel_->isVisible = false;
}

void Panels::cleanMenus() {
  infoPanel_.remove();
  coinStore_.remove();
  livesStore_.remove();
  shopStore_.remove();
  // Comes after the removals, so that the atlases are no longer held when the release runs. The
  // connect panel and the rating prompt are left alone.
  context_.releaseAtlas();
}

// The new login takes over the network's listener, so an older panel would wait for ever.
void Panels::doFacebookLogin(Action onSuccess) {
  connectPanel_.remove();
  connectPanel_ = engine_.overlayLayer().add<ConnectPanel>(context_, std::move(onSuccess));
}

void Panels::rateAppCheck() {
  // The order matters: while a prompt is up, the visit is not counted.
  if (ratePrompt_ || !context_.services.rating.countVisit()) return;
  ratePrompt_ = engine_.overlayLayer().add<RatePrompt>(context_);
}

}  // namespace zubbly
