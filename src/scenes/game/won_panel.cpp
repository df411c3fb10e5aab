/*
 * Shows the result of a won level and lets the player leave it. The constructor grants the
 * rewards, builds the panel from top to bottom and slides it in; once it rests, the star bar
 * plays, and a full bar reveals the orb badge if one was earned. Home, next and a login leave
 * through leaveWonPanel, which stills the animations before handing over, while a retry slides the
 * panel away itself. What happens afterwards is up to the actions given by the caller.
 */
#include "scenes/game/won_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/text.h"
#include "engine/timeline.h"
#include "panels/panels.h"
#include "platform/system_ui.h"
#include "scenes/game/falling_stars.h"
#include "scenes/game/hud_atlas.h"
#include "scenes/game/rules/level_result.h"
#include "scenes/game/star_bar.h"
#include "scenes/scene_context.h"
#include "services/services.h"
#include "ui/fonts.h"
#include "ui/friends_strip.h"

namespace zubbly {
namespace {

constexpr Slide opening{.time = 250, .easing = ease::outExpo};
constexpr Slide closing{.time = 250, .easing = ease::linear, .throughFarEdge = true};

// Leaves the shortest screen room for the hero, who peeks over the header.
constexpr Vec2 panelOffset{0, 6};

// From the centre of the panel.
constexpr float headerY = -186;
constexpr float titleY = -112;
constexpr float starBarY = -55;
constexpr float scoreY = -1;
constexpr float bestScoreY = 23;
constexpr float shareY = 62;
constexpr float buttonsY = 116;
constexpr float stripY = 193;

constexpr float friendSlotWidth = 73;
constexpr int friendNameLength = 8;

Text& addLine(Group& panel, Vec2 position, std::string text) {
  return panel.addAt<BitmapText>(position, fonts::label, std::move(text), 23);
}

}  // namespace

WonPanel::WonPanel(Engine& engine, SceneContext& context, const HudAtlas& atlas,
                   const GameState& state, const LevelResult& result, WonActions actions)
    : SlidingPanel(engine, {.scale = context.services.panelScale()}),
      context_(context),
      actions_(std::move(actions)),
      sheet_(engine.resources().sheet("images.gameUI.won.wonUi", SheetLoadMode::BaseDescriptor)),
      panel_(content().addAt<Group>(engine.screen().centre() + panelOffset)),
      fallingStars_(add<FallingStars>()) {
  Player& player = context.services.player;
  // Building the panel changes the player's stock, by a heart here and perhaps an orb below, so it
  // must be built once for each win.
  context.services.hearts.addHeart();
  // The stars were added after the panel's content and would otherwise fall in front of it.
  fallingStars_->toBack();

  addBack(player.currentLevel);
  addScores(state.progress.score, result.row.score);
  addShareRow(state.progress.score);
  addButtons(atlas);
  addFriendsStrip();

  const int stars = starsFor(state.levelRecord, state.progress.score);
  // Stays empty when no orb is earned, which the star bar checks before calling it.
  Action revealOrb;
  if (earnsOrb(stars, result.starsBefore, player.currentWorld, player.currentLevel)) {
    // The orb is credited at once. Leaving before the bar is full loses the badge's animation but
    // not the orb.
    player.addOrbs(1);
    revealOrb = addOrbBadge(atlas);
  }
  auto& starBar = panel_.addAt<StarBar>({0, starBarY}, context.services.audio, sheet_);
  starBar_ = starBar;
  // The bar waits until the panel has come to rest. The reference holds because the panel owns the
  // bar.
  const auto onRest = [&starBar, stars, revealOrb] { starBar.play(stars, revealOrb); };
  slideIn(0, onRest, opening);
  engine.input().captureBackKey(scope(), [this] { onWonPanelBackKey(); });
}

void WonPanel::addBack(int level) {
  // The order of adding is the order of drawing: the rays behind the board, the header over both.
  panel_.addAt<Image>({0, headerY}, "images/gameUI/missions/sunburst.png", Size{365, 285});
  panel_.add<Image>("images/general/panel_back_medium.png", Size{300, 370});
  panel_.addAt<FrameImage>({0, headerY}, sheet_, "header_youwin");
  panel_.addAt<BitmapText>({0, titleY}, fonts::title, fmt::format("Level {} Complete!", level), 32);
}

void WonPanel::addScores(int score, int bestScore) {
  // Centres the box on the two lines, one lower: (-1 + 23) / 2 + 1 = 12.
  panel_.addAt<Image>({0, (scoreY + bestScoreY) / 2 + 1},
                      "images/general/sunken_box_get_lives_powerups.png", Size{230, 60});
  addLine(panel_, {0, scoreY}, fmt::format("Score: {}", score));
  addLine(panel_, {0, bestScoreY}, fmt::format("Best Score: {}", bestScore));
}

void WonPanel::addShareRow(int score) {
  Services& services = context_.services;
  const std::string message = fmt::format("I just scored {} in Zubbly! Come play!", score);
  // The buttons are pressed long after this function has returned, so the handlers keep their own
  // copies of the message and the action.
  const auto addButton = [&](float x, std::string_view frame, std::string id, Action share) {
    auto& button = panel_.addAt<Button>({x, shareY}, Release::Anywhere, PressLook::Shrink);
    button.add<FrameImage>(sheet_, frame);
    button.id = std::move(id);
    button.onRelease = [&services, share = std::move(share)] {
      services.audio.playSound("btnOpen");
      share();
    };
  };

  // The spaces leave room for the two buttons.
  addLine(panel_, {-16, shareY}, "Share:             ");
  addButton(12, "share_facebook", "fb2", [&services, message] {
    // The network's dialogs bring the system bars back.
    services.shareInfo.facebookShare(
        message, [&systemUi = services.device.systemUi](bool) { systemUi.setImmersive(); });
    // Counts the press, whatever the dialog later reports.
    services.tracking.track(tracked::facebookPost);
  });
  addButton(52, "share_twitter", "twit", [&services, message] {
    services.shareInfo.twitterShare(message);
    services.tracking.track(tracked::twitterPost);
  });
}

void WonPanel::addButtons(const HudAtlas& atlas) {
  const auto addButton = [&](float x, std::string_view face, float scale, std::string id,
                             Action onRelease) {
    auto& button = panel_.addAt<Button>({x, buttonsY}, Release::Anywhere, atlas.hudSequences, face);
    button.setScale(scale);
    button.id = std::move(id);
    button.onRelease = std::move(onRelease);
  };
  // The sound for home is played in goHome, since the back key goes that way too.
  addButton(-84, "home", 0.7f, "home", [this] { goHome(); });
  addButton(-12, "restart", 0.7f, "retry", [this] { retry(); });
  addButton(74, "next", 0.92f, "next", [this] {
    context_.services.audio.playSound("btnOpen");
    leaveWonPanel(actions_.onNext);
  });
}

void WonPanel::addFriendsStrip() {
  Services& services = context_.services;
  auto& strip = panel_.addAt<Group>({0, stripY});
  strip.add<Image>("images/facebook/panel_win.png", Size{318, 82});
  if (!services.playfab.sessionToken) {
    return addLoginPrompt(strip, {0, -2}, services, [this] {
      context_.panels.doFacebookLogin(
          scope().guard([this] { leaveWonPanel(actions_.onLoggedIn); }));
    });
  }

  auto rows = friendScoreRows(services.scores.fbScores(), services.player.currentWorld,
                              services.player.currentLevel);
  if (rows.empty()) {
    strip.add<BitmapText>(fonts::label, "No friends have completed\nthis level yet!", 18);
  }
  // Highest score first, and friends with equal scores keep the order they came in.
  std::ranges::stable_sort(rows, std::greater{}, &FriendScoreRow::score);
  for (int rank = 1; rank <= rankBadgeCount && rank <= std::ssize(rows); ++rank) {
    // Centres the full set of slots on the strip: if there were four, they would stand at -109.5,
    // -36.5, 36.5 and 109.5. Fewer friends fill the slots from the left.
    const float x = (static_cast<float>(rank) - (rankBadgeCount + 1) / 2.0f) * friendSlotWidth;
    addFriendScore(strip.addAt<Group>({x, -15}), services, rows[rank - 1], rank, friendNameLength);
  }
}

// Builds the badge unseen and returns the action that reveals it. That action refers to parts of
// this panel, so it must not outlive the panel; the star bar that keeps it is itself a part.
Action WonPanel::addOrbBadge(const HudAtlas& atlas) {
  constexpr float backScale = 0.9f;
  auto& badge = panel_.addAt<Group>({118, scoreY});
  orbBadge_ = badge;
  badge.alpha = 0;
  auto& back = badge.add<FrameImage>(atlas.hudSheet, "zz_cash_bg");
  back.setScale(backScale);
  auto& orb = badge.addAt<FrameImage>({-16, -4}, atlas.hudSheet, "zz_powerup_orb");
  // Anchored at its right end, so the text grows to the left from 22.
  badge.addAt<BitmapText>({22, -4}, fonts::label, "+1", 22).anchor.x = 1;

  return [this, &badge, &back, &orb] {
    context_.services.audio.playSound("winSb4");
    // Running in the badge's own scope lets leaveWonPanel halt it there.
    timeline(badge.scope())
        .tween(badge, {.alpha = 1}, 250)
        .start(orb, {.rotation = 360}, 250, ease::inQuad)
        .tween(back, {.scale = 1.2f}, 250, ease::inQuad)
        .tween(back, {.scale = backScale}, 250, ease::outQuad);
  };
}

void WonPanel::onWonPanelBackKey() {
  // While the panel slides in or out, the key does nothing.
  if (!sliding()) goHome();
}

void WonPanel::goHome() {
  context_.services.audio.playSound("btnOpen");
  leaveWonPanel(actions_.onHome);
}

void WonPanel::leaveWonPanel(const Action& leave) {
  // The bar is stopped first, so that it cannot start the orb's reveal after the badge has been
  // stilled.
  starBar_->stop();
  fallingStars_->scope().clear();
  // There is a badge only if an orb was earned.
  if (orbBadge_) orbBadge_->scope().clear();
  leave();
}

void WonPanel::retry() {
  context_.services.audio.playSound("btnPlay");
  // The falling stars are not part of the sliding content, so they fade over the same 250 instead.
  scope().tween(fallingStars_, {.alpha = 0}, closing.time);
  slideOut({}, closing);
  // The new attempt is asked for at once, without waiting for the panel to finish sliding out.
  actions_.onRetry();
}

}  // namespace zubbly
