// The store where real money buys coins.
#pragma once

#include "panels/store_panel.h"

namespace zubbly {

struct CoinPack;
struct PurchaseResult;

// Credits a purchase and tells the player how it went. A result may come at any time, with or
// without a coin store on the screen; `attributes` are those of the store's last opening.
void onPurchaseResult(PanelContext& context, const EventParameters& attributes,
                      const PurchaseResult& result);

class CoinStore final : public StorePanel {
 public:
  CoinStore(Engine& engine, PanelContext& context, StoreOptions options);

 private:
  void addRow(const CoinPack& pack, int number, float y);
  void addPrice(Group& row, const std::string& price);
  void onPackTouch(const CoinPack& pack);
};

}  // namespace zubbly
