// The map's bar of hearts, coins and the shop.
#pragma once

#include <array>
#include <functional>

#include "engine/text.h"
#include "save/records.h"
#include "ui/button.h"

namespace zubbly {

class Services;

struct TopBarActions {
  std::function<bool()> accepts;
  Action onHearts;
  Action onCoins;
  Action onShop;
};

class TopBar : public Group {
 public:
  TopBar(Engine& engine, Services& services, SheetRef sheet, TopBarActions actions);

  // From above the screen, once the scene has slid in.
  void dropIn();

 private:
  void addHeartPanel();
  Rect addCoinPanel();
  Rect addPanel(std::string_view frame, float centreX, const std::string& name,
                const Action& action);
  void wire(Button& button, std::string id, const Action& action);
  void refreshTopBar();

  Services& services_;
  SheetRef sheet_;
  TopBarActions actions_;
  std::array<Handle<FrameImage>, maxHearts> hearts_;
  Handle<Text> countdown_;
  Handle<Text> coins_;
};

}  // namespace zubbly
