// The store where coins buy power-ups.
#pragma once

#include "panels/store_panel.h"

namespace zubbly {

class ShopStore final : public StorePanel {
 public:
  ShopStore(Engine& engine, PanelContext& context, StoreOptions options);

 private:
  void buildShopPage();
  void addRow(const PowerupOffer& offer, float y);
  void onShopItemTouch(const PowerupOffer& offer);

  Handle<Group> page_;
};

}  // namespace zubbly
