// What the stores and the level info panel have in common: the slide, the buttons and the till.
#pragma once

#include <string_view>

#include "panels/panel_context.h"
#include "panels/powerup_offers.h"
#include "panels/store_options.h"
#include "ui/sliding_panel.h"

namespace zubbly {

// Shows the not-enough-coins popup. Pass onAccepted through Scope::guard.
void offerCoins(MessagePopups& popups, Action onAccepted);

class StorePanel : public SlidingPanel {
 public:
  // Each tells the options' onComplete when the slide has ended.
  void open();
  void openAtOnce();
  virtual void close();

 protected:
  // `atlas` is a stem such as "images.shop.shopUi".
  StorePanel(Engine& engine, PanelContext& context, StoreOptions options, std::string_view atlas,
             const SlidingPanelStyle& style = {});

  float centreX() const;
  // How much of the panel is on the screen when it rests.
  float visibleHeight() const;

  // Covers the screen and swallows every touch.
  void addFullBack(float extraHeight = 0);
  // Near the right edge, wired to the options' closeFunction.
  Button& addCloseButton(float y);
  // Takes no press while any panel slides. The atlas's next frame is the pressed look.
  Button& addButton(Group& parent, Vec2 position, std::string_view frame, Action onRelease);
  // With a coin and the price on it.
  Button& addBuyButton(Group& parent, Vec2 position, int price, Action onRelease,
                       float priceSize = 24);

  // Answers a press of a buy button: a player who cannot pay is offered coins.
  bool affords(int price);
  // Only for a price that the player affords.
  void charge(int price);
  // Takes the coins, adds to the stock and says thanks. Answers whether it was bought.
  bool buyPowerup(const PowerupOffer& offer);

  void report(StoreEvent event) const;

  PanelContext& context_;
  Services& services_;
  const StoreOptions options_;
  const SheetRef sheet_;

 private:
  void acceptCoinOffer();
};

}  // namespace zubbly
