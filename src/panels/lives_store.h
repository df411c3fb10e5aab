// The store where coins buy hearts, with the countdown to the next free one.
#pragma once

#include "panels/store_panel.h"

namespace zubbly {

class LivesStore final : public StorePanel {
 public:
  LivesStore(Engine& engine, PanelContext& context, StoreOptions options);

  void close() override;

 private:
  struct Offer;

  void addRow(Group& card, float y, const Offer& offer, Action onBuy);
  void addCountdown(Group& card);
  void buyRefill();
  void buyUnlimited();
  void fillHearts(const std::string& event);

  Task refreshCountdown_;
};

}  // namespace zubbly
