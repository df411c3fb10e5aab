/*
 * Builds the bar over the map, with its hearts, countdown, coins and shop button, and keeps the
 * figures up to date. The buttons share one accepts callback and pass their releases to the
 * actions given by the owner. The texts are created empty, so the constructor refreshes once by
 * hand and then leaves it to a repeating timer on the bar's own scope.
 */
#include "scenes/level_select/top_bar.h"

#include "engine/engine.h"
#include "engine/timeline.h"
#include "services/services.h"
#include "services/tuning.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr float barHeight = 32;
constexpr float panelTop = 10;
constexpr float plusScale = 0.84f;
constexpr float coinScale = 0.42f;
constexpr float heartSpacing = 22;
constexpr Millis dropTime = 750;

}  // namespace

TopBar::TopBar(Engine& engine, Services& services, SheetRef sheet, TopBarActions actions)
    : Group(engine), services_(services), sheet_(std::move(sheet)), actions_(std::move(actions)) {
  const float width = engine.screen().width;
  addAt<Image>({width / 2, barHeight / 2}, "images/levelSelect/top_bar.png",
               Size{width, barHeight});
  addHeartPanel();
  // The shop button is placed from the left edge of this area, so the coin panel has to be built
  // first.
  const Rect coinPanel = addCoinPanel();

  auto& shop = add<Button>(Release::Inside, sheet_, "btn_shop");
  const Rect face = shop.localBounds();
  shop.moveTo({std::floor(coinPanel.left - face.width / 2) - 20, panelTop + face.height / 2});
  wire(shop, "shop", actions_.onShop);

  refreshTopBar();
  scope().every(Hearts::shownRefresh, [this] { refreshTopBar(); });
}

void TopBar::dropIn() {
  // Starts just above the screen, by the bar's full height, and falls back to its usual place at
  // 0. Without this call the bar is simply there.
  y = -localBounds().height;
  timeline(scope()).wait(storyboardTransDelay).tween(*this, {.y = 0}, dropTime, ease::outBounce);
}

void TopBar::addHeartPanel() {
  const float width = sheet_->frameSize(sheet_->frameNumber("heart_bg")).width;
  const Rect panel = addPanel("heart_bg", std::floor(width / 2) + 4, "heart", actions_.onHearts);
  const float middle = panel.centre().y;
  countdown_ = addAt<BitmapText>({std::floor(panel.right()) - 30, std::floor(middle - 2)},
                                 fonts::body, "", 20, TextLayout{.fitWidth = 40});
  // The hearts stand at 18, 40, 62 and so on. Their handles are kept so that refreshTopBar() can
  // swap the frames.
  float x = 18;
  for (auto& heart : hearts_) {
    heart = addAt<FrameImage>({std::exchange(x, x + heartSpacing), middle - 1}, sheet_, "heart");
  }
}

Rect TopBar::addCoinPanel() {
  const float width = sheet_->frameSize(sheet_->frameNumber("cash_bg")).width;
  const float centreX = engine().screen().width - std::floor(width / 2) - 6;
  const Rect panel = addPanel("cash_bg", centreX, "coin", actions_.onCoins);
  auto& coin = addAt<FrameImage>({centreX - std::floor(width / 2) + 14, panel.top + 6}, sheet_,
                                 "coin_noglow");
  coin.anchor.y = 0;
  coin.setScale(coinScale);
  const Vec2 start{centreX - 10, std::floor(panel.centre().y - 4)};
  // Anchored on its left, so the number grows to the right; fitWidth keeps it 6 units short of the
  // panel's edge.
  coins_ = addAt<BitmapText>(start, fonts::body, "", 22,
                             TextLayout{.fitWidth = panel.right() - start.x - 6});
  coins_->anchor.x = 0;
  return panel;
}

// A background and a plus button on its corner, which do the same. Returns the background's area.
Rect TopBar::addPanel(std::string_view frame, float centreX, const std::string& name,
                      const Action& action) {
  auto& back = addAt<Button>({centreX, panelTop}, Release::Inside, PressLook::None);
  back.add<FrameImage>(sheet_, frame).anchor.y = 0;
  wire(back, name + "Bg", action);

  // The button's own bounds turned into the bar's coordinates, which the callers need to place
  // other things by.
  const Rect area = back.transform().apply(back.localBounds());
  auto& plus = addAt<Button>({std::floor(area.right()) - 4, panelTop + 4}, Release::Anywhere,
                             sheet_, "btn_add");
  plus.setScale(plusScale);
  wire(plus, name + "Plus", action);
  return area;
}

// The name given to addPanel() becomes two ids here, as in "coinBg" and "coinPlus". The scene
// passes the latter to the coin store as its close id, so the two must agree.
void TopBar::wire(Button& button, std::string id, const Action& action) {
  button.id = std::move(id);
  button.accepts = actions_.accepts;
  button.onRelease = action;
}

void TopBar::refreshTopBar() {
  const int held = services_.hearts.numHearts();
  countdown_->setText(held == maxHearts ? "FULL" : services_.hearts.formattedTime());
  for (int i = 0; i < maxHearts; ++i) {
    // With 3 hearts held, the first three show full and the rest empty.
    hearts_[i]->show(sheet_->frameNumber(i < held ? "heart" : "heart_empty"));
  }
  // A negative balance is shown as 0; the stored number is left alone.
  coins_->setText(std::to_string(std::max(services_.player.playerCoins, 0)));
}

}  // namespace zubbly
