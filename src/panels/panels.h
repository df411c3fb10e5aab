// The panels that more than one scene opens, or that outlive the scene that opened them.
#pragma once

#include "panels/store_panel.h"

namespace zubbly {

struct InfoPanelOptions;

class Panels {
 public:
  // Starts the in-app store, since from now on a purchase can be credited and announced.
  Panels(Engine& engine, Services& services, MessagePopups& popups);

  // True while a store slides in or out, or the info panel in. No store opens then, and no store
  // button reacts.
  bool panelBusy() const;

  // Each gives the store at once, on the overlay layer, or null while `panelBusy`. A scene that
  // inserts it into its own view takes it along when it goes.
  Group* showCoinStore(StoreOptions options);
  Group* showLivesStore(StoreOptions options);
  Group* showShopStore(StoreOptions options);

  // Each does nothing when that store is not open. Only the first waits for `panelBusy`.
  void hideCoinStore();
  void hideLivesStore();
  void hideShopStore();

  // From the show until the hide.
  bool coinStoreOpen() const { return isOpen(coinStore_); }
  bool livesStoreOpen() const { return isOpen(livesStore_); }
  bool shopStoreOpen() const { return isOpen(shopStore_); }

  // Null while the last one slides out. Stores may open meanwhile.
  Group* showInfoPanel(InfoPanelOptions options);
  void hideInfoPanel();
  // Takes one that is sliding out off the screen at once. Its slide still ends as usual.
  void dropLeavingInfoPanel();
  bool infoPanelOpen() const { return isOpen(infoPanel_); }
  bool infoPanelHiding() const { return infoPanel_ && infoPanel_->leaving(); }

  // Removes every store and the info panel at once, without a slide or a callback.
  void cleanMenus();

  // Opens the connect panel. It outlives its scene: pass onSuccess through Scope::guard.
  void doFacebookLogin(Action onSuccess = {});
  // Counts a visit to the map, and now and then asks for a rating.
  void rateAppCheck();

 private:
  static bool isOpen(const Handle<StorePanel>& panel) { return panel && !panel->leaving(); }

  template <typename Store>
  Group* show(Handle<StorePanel>& slot, StoreOptions options);

  Engine& engine_;
  PanelContext context_;
  Handle<StorePanel> coinStore_;
  Handle<StorePanel> livesStore_;
  Handle<StorePanel> shopStore_;
  Handle<StorePanel> infoPanel_;
  Handle<SlidingPanel> connectPanel_;
  Handle<SlidingPanel> ratePrompt_;
  Scope scope_;
};

}  // namespace zubbly
