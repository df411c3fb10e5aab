/*
 * Lays out the foot of the menu: three buttons in one row, with a row of page dots above the login
 * button. The buttons only pass taps on to the given actions, and the owner reports page turns and
 * logins through the two other methods.
 */
#include "scenes/menu/menu_bar.h"

#include "engine/engine.h"
#include "scenes/menu/carousel.h"
#include "ui/button.h"

namespace zubbly {
namespace {

constexpr float buttonInset = 32;
constexpr float dotSpacing = 20;
constexpr float dotsAboveButtons = 14;
constexpr float currentDotAlpha = 0.8f;
constexpr float otherDotAlpha = 0.4f;

}  // namespace

MenuBar::MenuBar(Engine& engine, const SheetRef& sheet, MenuBarActions actions)
    : Group(engine), rowY_(engine.screen().height - buttonInset) {
  const Screen& screen = engine.screen();
  auto& settings = addAt<Button>({buttonInset, rowY_}, Release::Inside, sheet, "btn_settings");
  settings.id = "settings";
  settings.onRelease = std::move(actions.onSettings);

  auto& shop =
      addAt<Button>({screen.width - buttonInset, rowY_}, Release::Inside, sheet, "btn_shop");
  shop.id = "shop";
  shop.onRelease = std::move(actions.onShop);

  auto& login = addAt<Button>({screen.centre().x, rowY_}, Release::Inside, PressLook::Shrink);
  login.add<Image>("images/facebook/btn_login_facebook.png", Size{118, 40});
  login.addAt<Image>({60, -8}, "images/facebook/present.png", Size{32, 32});
  login.id = "fb";
  login.onRelease = std::move(actions.onLogin);
  login_ = login;

  // The top of the shop button's local bounds is added to the row's y to find its upper edge, and
  // the dots sit 14 above that.
  pageDots_.moveTo({screen.centre().x, rowY_ + shop.localBounds().top - dotsAboveButtons});
  for (int dot = 0; dot < Carousel::pageCount; ++dot) {
    // Centres the row on the group's origin: four dots lie at -30, -10, 10 and 30.
    const float fromMiddle = static_cast<float>(dot) - (Carousel::pageCount - 1) / 2.0f;
    pageDots_.addAt<Image>({fromMiddle * dotSpacing, 0}, "images/menu/dot.png", Size{12, 12});
  }
  updatePageDots(1);
}

void MenuBar::updatePageDots(int currentPage) {
  int page = 0;
  // The dots' order among the children is their page number, so nothing else may be added to this
  // group.
  for (const auto& dot : pageDots_.children()) {
    dot->alpha = ++page == currentPage ? currentDotAlpha : otherDotAlpha;
  }
}

void MenuBar::removeLogin() {
  login_.remove();
  pageDots_.y = rowY_;
}

}  // namespace zubbly
