/*
 * Shows the orb balance with a row for each power level, and sells the levels for orbs. A buy
 * button runs `onPowerLevelBuy`, which checks the purchase, takes the orbs, marks the level in the
 * caller's `powerLevelsBought`, reports it through `onBought` and closes the panel. Its answer
 * tells the button whether to become sold out. During the tutorial's purchase step the close
 * button and the back key are refused, which leaves buying as the player's way out.
 */
#include "scenes/game/power_panel.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "scenes/game/hud_atlas.h"
#include "scenes/game/level_report.h"
#include "scenes/scene_context.h"
#include "services/services.h"
#include "ui/button.h"
#include "ui/fonts.h"
#include "ui/message_popups.h"

namespace zubbly {
namespace {

constexpr Slide opening{.time = 300, .easing = ease::outQuad, .delay = DimLayer::fadeTime};
constexpr Slide closing{.time = 250, .easing = ease::inQuad};
constexpr float headerY = -151;
// Rows are placed by their middle, 76 apart: level 1 at -18, level 2 at 58, level 3 at 134.
constexpr float firstRowY = -18;
constexpr float rowSpacing = 76;
constexpr float soldOutAlpha = 0.4f;

// By `chosenCharacter`: the atlas has Zor's pictures before Vuraz's.
constexpr std::array buySequences{"powerBuyChar1", "powerBuyChar3", "powerBuyChar2"};

// A level costs as many orbs as its number, so level 3 costs 3. The price on the button and the
// payment both come from here.
constexpr int orbCost(int level) {
  return level;
}

void markSoldOut(Button& buy) {
  buy.alpha = soldOutAlpha;
  buy.isEnabled = false;
}

}  // namespace

// `options` is moved in, but its `power` and `powerLevelsBought` are references, so what they
// refer to must outlive the panel.
PowerPanel::PowerPanel(Engine& engine, SceneContext& context, const HudAtlas& atlas,
                       PowerPanelOptions options)
    : SlidingPanel(engine, {DimLayer::usualOpacity, context.services.panelScale()}),
      context_(context),
      options_(std::move(options)) {
  auto& panel = content().addAt<Group>(engine.screen().centre());
  panel.add<Image>("images/general/panel_back_medium.png", Size{298, 372});
  panel.addAt<Image>({0, headerY}, "images/gameUI/header_powerup.png", Size{298, 74});
  auto& close =
      panel.addAt<Button>({139, headerY - 22}, Release::Anywhere, atlas.hudSequences, "close");
  close.id = "close";
  close.onRelease = [this] { onPowerPanelClose(); };
  addBalance(panel, atlas, firstRowY - 68);
  for (int level = 1; level <= maxPowerLevel; ++level) {
    addRow(panel, atlas, level, firstRowY + rowSpacing * static_cast<float>(level - 1));
  }

  engine.input().captureBackKey(scope(), [this] { onPowerPanelBackKey(); });
  // Nothing can be bought until the slide has ended. `onPowerPanelBackKey` tests the same flag, so
  // the back key waits too.
  isEnabled = false;
  slideIn(
      0, [this] { isEnabled = true; }, opening);
}

void PowerPanel::addBalance(Group& panel, const HudAtlas& atlas, float y) {
  auto& cash = panel.addAt<Group>({91, y});
  cash.add<FrameImage>(atlas.hudSheet, "zz_cash_bg");
  cash.addAt<FrameImage>({-18, -5}, atlas.hudSheet, "zz_powerup_orb");
  balance_ = cash.addAt<BitmapText>({-2, -4}, fonts::label,
                                    std::to_string(context_.services.player.playerOrbs), 22,
                                    TextLayout{.fitWidth = 32});
  balance_->anchor.x = 0;
  panel.addAt<BitmapText>({-44, y - 2}, fonts::label, "You can buy each\npower once per game", 20,
                          TextLayout{.lineSpacing = 0.8f});
}

void PowerPanel::addRow(Group& panel, const HudAtlas& atlas, int level, float y) {
  auto& row = panel.addAt<Group>({0, y});
  row.add<Image>("images/general/sunken_box_get_lives_powerups.png", Size{268, 70});
  // `chosenCharacter` counts from 1, so character 2 takes the second entry, "powerBuyChar3". A
  // number outside the table makes `at` throw.
  const char* pictures = buySequences.at(context_.services.player.chosenCharacter - 1);
  row.addAt<Sprite>({-95, -11}, atlas.hudSequences, pictures).setFrame(level);
  row.addAt<BitmapText>({-10, 0}, fonts::counter, fmt::format("Level {}\nPower", level), 22,
                        TextLayout{.lineSpacing = 0.72f});

  // The orb keeps its colour when the button and the price dim.
  const Vec2 place{86, 3};
  auto& buy = row.addAt<Button>(place, Release::Inside, atlas.hudSequences, "buy");
  buy.id = fmt::format("buy{}", level);
  row.addAt<FrameImage>(place + Vec2{-25, -5}, atlas.hudSheet, "zz_powerup_orb");
  buy.addAt<BitmapText>({-2, -7}, fonts::price, std::to_string(orbCost(level)), 24).anchor.x = 0;
  // `level` is copied because the parameter is gone by the time of the press. `buy` can be held by
  // reference, since the button itself owns this action.
  buy.onRelease = [this, level, &buy] {
    if (onPowerLevelBuy(level)) markSoldOut(buy);
  };
  // In the tutorial step levels above 1 start out looking sold out although they were not bought;
  // `powerLevelsBought` is left alone.
  const bool withheld = options_.tutorialPurchaseStep && level > 1;
  if (withheld || options_.powerLevelsBought.at(level - 1)) markSoldOut(buy);
}

bool PowerPanel::onPowerLevelBuy(int level) {
  Services& services = context_.services;
  MessagePopups& popups = context_.popups;
  services.audio.playSound("btnOpen");
  // The message about being powered up needs enough orbs as well. At power level 2, a press on
  // level 2 with 2 orbs gives this message, but with 1 orb it falls through to the one about too
  // few orbs.
  if (services.player.playerOrbs >= orbCost(level) && options_.power.powerLevel >= level) {
    popups.showCustomMessage("Oh Uh!", "You're already powered up\nto this level!",
                             MessageStyle::SmallTitleAndText);
    return false;
  }
  // This call is both the test and the payment. Once it succeeds the orbs are gone, so the steps
  // after it must not refuse the purchase.
  if (!services.player.spendOrbs(orbCost(level))) {
    popups.showCustomMessage("Oh Uh!", "You don't have enough power orbs\nto buy a power up level!",
                             MessageStyle::SmallTitleAndText);
    return false;
  }

  // Written through to the caller's array, so a panel built later from the same array shows this
  // level as sold out.
  options_.powerLevelsBought.at(level - 1) = true;
  balance_->setText(std::to_string(services.player.playerOrbs));
  popups.showCustomMessage("Success!", fmt::format("You've just powered up to level {}!", level),
                           MessageStyle::SmallTitle);
  logLevelEvent(services, "powerup_flame_bought", {{"powerup", level}});
  // `onBought` must be set, because calling an empty `std::function` throws. It runs before the
  // panel starts to close.
  options_.onBought(level);
  closePowerPanel();
  return true;
}

void PowerPanel::onPowerPanelBackKey() {
  if (isEnabled) onPowerPanelClose();
}

// The close button and the back key both end here, so the tutorial can hold the player with one
// test. A purchase goes round it by calling `closePowerPanel` directly.
void PowerPanel::onPowerPanelClose() {
  if (options_.tutorialPurchaseStep) {
    context_.popups.showCustomMessage("Tutorial", "Please purchase a power level\nto continue",
                                      MessageStyle::SmallTitleAndText);
    return;
  }
  context_.services.audio.playSound("btnClose");
  closePowerPanel();
}

void PowerPanel::closePowerPanel() {
  slideOut({}, closing);
}

}  // namespace zubbly
