/*
 * Handles the aftermath of a lost attempt. offerContinue counts the failure in the saved extra
 * info, puts a coin gift in front when the count reaches the threshold, and then adds the panel.
 * The panel slides in, drops its mourners and only then accepts input. A purchase ends in
 * onContinue and a refusal in onDecline, so what happens to the board or the scene is left to the
 * caller. When the coins don't suffice, the store can open within the panel, and closing it
 * refreshes the balance.
 */
#include "scenes/game/continue_panel.h"

#include <fmt/core.h>

#include "board/game_state.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/timeline.h"
#include "panels/panels.h"
#include "scenes/game/level_report.h"
#include "scenes/scene_context.h"
#include "services/services.h"
#include "services/tuning.h"
#include "ui/banner.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr int failuresForGift = 3;
constexpr Slide opening{.time = 250, .easing = ease::outExpo};
constexpr Slide closing{.time = 250, .easing = ease::inExpo};
constexpr Size panelSize{300, 230};

constexpr std::array mournerOffsets{-100.0f, -35.0f, 35.0f};
constexpr float mournerStartY = -70;  // on the screen
constexpr float mournerSink = 7;      // into the panel's frame
constexpr Millis mournerStagger = 100;
constexpr Millis mournerFallTime = 200;

class ContinuePanel : public SlidingPanel {
 public:
  ContinuePanel(Engine& engine, SceneContext& context, ContinueOffer offer);

 private:
  void addButtons();
  void addBalance();
  void showBalance();
  void dropMourners();

  void onContinueBackKey();
  void buyContinue();
  void decline();
  void openCoinStore();
  void onContinueStoreClose();

  SceneContext& context_;
  // Initialised from context_, so it must stay declared after it.
  Services& services_ = context_.services;
  ContinueOffer offer_;
  SheetRef sheet_;
  Group& panel_;  // its origin is its centre
  Handle<Text> balance_;
};

ContinuePanel::ContinuePanel(Engine& engine, SceneContext& context, ContinueOffer offer)
    : SlidingPanel(engine, {.scale = context.services.panelScale()}),
      context_(context),
      offer_(std::move(offer)),
      sheet_(
          engine.resources().sheet("images.gameUI.failed.failUi", SheetLoadMode::BaseDescriptor)),
      panel_(content().addAt<Group>(engine.screen().centre())) {
  panel_.add<Image>("images/general/panel_back_medium.png", panelSize).keepEnds(100, 372);
  panel_.addAt<BitmapText>({0, -58}, fonts::title, "Continue\nPlaying?", 44,
                           TextLayout{.lineSpacing = 0.8f});
  addButtons();
  addBalance();

  engine.input().captureBackKey(scope(), [this] { onContinueBackKey(); });
  // The buttons wait for the mourners, so that a finger still playing buys nothing.
  isEnabled = false;
  // dropMourners is the one place here that sets isEnabled back to true, so without this callback
  // the panel would stay unresponsive.
  slideIn(
      0, [this] { dropMourners(); }, opening);
}

void ContinuePanel::addButtons() {
  const auto addButton = [this](float y, std::string_view frame) -> Button& {
    return panel_.addAt<Button>({0, y}, Release::Inside, sheet_, frame);
  };
  Button& munch = addButton(18, "btn_pill_green");
  munch.id = "munch";
  munch.onRelease = [this] { buyContinue(); };
  // The seconds are written into the string while the moves come from continueMoves, so only the
  // latter label follows a change in tuning.
  const std::string label =
      offer_.timedLevel ? "+20 Seconds" : fmt::format("+{}Munches", continueMoves);
  munch.addAt<BitmapText>({-42, -3}, fonts::price, label, 25);
  munch.addAt<FrameImage>({56, -2}, sheet_, "coin");
  munch.addAt<BitmapText>({88, -3}, fonts::price, std::to_string(continueCost), 26);

  Button& no = addButton(74, "btn_no_thanks0001");
  no.id = "no";
  no.onRelease = [this] { decline(); };
}

void ContinuePanel::addBalance() {
  const SheetRef sheet =
      engine().resources().sheet("images.levelSelect.heartUI", SheetLoadMode::BaseDescriptor);
  // The panel's origin is its centre, so y is 2 - 230 / 2 = -113, just inside the top edge at
  // -115.
  auto& badge = panel_.addAt<Group>({110, 2 - panelSize.height / 2});
  badge.add<FrameImage>(sheet, "cash_bg");
  badge.addAt<FrameImage>({-26, -2}, sheet, "coin_noglow").setScale(0.42f);
  balance_ = badge.addAt<BitmapText>({-12, -2}, fonts::body, "", 22, TextLayout{.fitWidth = 46});
  // Anchored on its left, so the number keeps its distance from the coin and grows to the right.
  balance_->anchor.x = 0;
  showBalance();
}

void ContinuePanel::showBalance() {
  // A negative balance is shown as 0.
  balance_->setText(std::to_string(std::max(services_.player.playerCoins, 0)));
}

void ContinuePanel::dropMourners() {
  // The start is given on the screen but the mourners are children of the scaled, centred panel,
  // so the height has to be converted.
  const float startY = panel_.screenToLocal({0, mournerStartY}).y;
  int number = 0;
  for (const float x : mournerOffsets) {
    auto& mourner = panel_.addAt<FrameImage>({x, startY}, sheet_, ++number);
    // For a mourner 60 high this is 7 - (230 + 60) / 2 = -138, which puts its lower edge at -108,
    // 7 below the panel's top edge.
    const float restY = mournerSink - (panelSize.height + mourner.height) / 2;
    // number has already been raised for the frame, so the delays are 100, 200 and 300 ms.
    timeline(scope())
        .wait(mournerStagger * number)
        .tween(mourner, {.y = restY}, mournerFallTime, ease::inQuad);
  }
  // number is 3 after the loop, so input opens after 100 * 3 + 200 = 500 ms, as the last mourner
  // lands.
  scope().after(mournerStagger * number + mournerFallTime, [this] { isEnabled = true; });
}

void ContinuePanel::onContinueBackKey() {
  // The key bypasses the buttons, so it has to check isEnabled itself. With the store open it
  // closes just the store, and a second press declines.
  if (!isEnabled || context_.panels.panelBusy()) return;
  if (context_.panels.coinStoreOpen()) {
    onContinueStoreClose();
  } else {
    decline();
  }
}

void ContinuePanel::buyContinue() {
  services_.audio.playSound("btnOpen");
  // With debugEnabled the test stops before spendCoins, so nothing is charged. Otherwise a failed
  // payment leaves the panel up and offers coins; that callback captures this and is therefore
  // guarded by the panel's scope.
  if (!debugEnabled && !services_.player.spendCoins(continueCost)) {
    return offerCoins(context_.popups, scope().guard([this] { openCoinStore(); }));
  }
  logLevelEvent(services_, offer_.timedLevel ? "continue_timed" : "continue_turns",
                {{"playsToWin", offer_.playsToWin}});
  slideOut({}, closing);
  // Called without waiting for the slide-out, so play resumes while the panel is still leaving.
  offer_.onContinue();
}

void ContinuePanel::decline() {
  services_.audio.playSound("btnOpen");
  offer_.onDecline();
}

void ContinuePanel::openCoinStore() {
  Group* store = context_.panels.showCoinStore(
      {.closeFunction = [this] { onContinueStoreClose(); }, .closeId = "coinPlus"});
  // The store may come back null, and then there is nothing to insert.
  if (store) insert(*store);
}

void ContinuePanel::onContinueStoreClose() {
  context_.panels.hideCoinStore();
  services_.audio.playSound("btnClose");
  // Coins may have been bought in the store, so the figure is read again.
  showBalance();
}

void showOutOfMovesGift(Group& layer, Services& services, Action onGone) {
  auto& banner = layer.add<Banner>(services.audio, services.panelScale());
  banner.addPanelBack();
  Group& panel = banner.content();
  panel.addAt<Image>({-110, -58}, "images/gameUI/missions/missionIcons_0005.png", Size{98, 80});
  panel.addAt<BitmapText>({0, -42}, fonts::title, "Oh uh...", 38);
  panel.addAt<BitmapText>(
      {0, 20}, fonts::body,
      "You don't have any moves left...\nTake these free coins and\nbuy some more!", 24,
      TextLayout{.lineSpacing = 0.92f, .fitWidth = 256});
  banner.dropWithoutDim({}, {.onGone = std::move(onGone)});
}

}  // namespace

void offerContinue(Group& layer, SceneContext& context, ContinueOffer offer) {
  Services& services = context.services;
  ExtraInfo extra = services.database.loadExtraInfo();
  ++extra.moves1;
  // Saved before anything is shown, so a failure counts even if the player quits at the panel.
  services.database.saveExtraInfo(extra);
  services.audio.playSound("levelFail");

  // With a gift this runs after offerContinue has returned, so it owns the offer and hands the
  // panel a copy. The layer and context are held by reference and must outlive the banner.
  const auto buildContinuePanel = [&layer, &context, offer = std::move(offer)] {
    layer.add<ContinuePanel>(context, offer);
  };
  // An exact match, so a count of 4 or more goes straight to the panel.
  if (extra.moves1 != failuresForGift) return buildContinuePanel();
  // The gift equals the price of one continue and is credited before the banner, so the panel
  // built afterwards shows it.
  services.player.addCoins(continueCost);
  showOutOfMovesGift(layer, services, buildContinuePanel);
}

}  // namespace zubbly
