/*
 * Builds the pause panel, slides it in and turns its buttons into the caller's resume, retry and
 * quit actions. Retry and home may first open a confirmation over this panel, whose OK button
 * leads on to `confirmRetry` or `quit`. The audio is ducked on opening and brought back by
 * `closePausePanel` or `quit`, so a new way out has to go through one of them or restore it
 * itself.
 */
#include "scenes/game/pause_panel.h"

#include "engine/engine.h"
#include "engine/text.h"
#include "scenes/game/banners.h"
#include "scenes/game/hud_atlas.h"
#include "scenes/scene_context.h"
#include "services/services.h"
#include "services/tuning.h"
#include "ui/button.h"
#include "ui/fonts.h"
#include "ui/message_popups.h"
#include "ui/volume_slider.h"

namespace zubbly {
namespace {

// The delay lets the dim layer finish fading in before the panel moves. The confirmation has no
// such wait.
constexpr Slide opening{.time = 250, .easing = ease::outQuad, .delay = DimLayer::fadeTime};
constexpr Slide confirmOpening{.time = 250, .easing = ease::outQuad};
constexpr Slide closing{.time = 250, .easing = ease::inQuad};

Group& addNoticeBox(Group& parent, Vec2 position) {
  auto& box = parent.addAt<Group>(position);
  box.add<Image>("images/gameUI/missions/mission_panel_back.png", Size{288, 160});
  return box;
}

void wire(Button& button, std::string id, float scale, Action onRelease) {
  button.id = std::move(id);
  button.setScale(scale);
  button.onRelease = std::move(onRelease);
}

}  // namespace

PausePanel::PausePanel(Engine& engine, SceneContext& context, const HudAtlas& atlas,
                       const GameState& state, PauseActions actions)
    : SlidingPanel(engine, {DimLayer::usualOpacity, context.services.panelScale()}),
      context_(context),
      state_(state),
      actions_(std::move(actions)) {
  auto& panel = content().addAt<Group>(engine.screen().centre());
  panel.add<Image>("images/general/panel_back_large.png", Size{302, 468});
  panel.addAt<FrameImage>({0, -203}, atlas.hudSheet, "z_header_paused");
  addMission(addNoticeBox(panel, {0, -88}), missionWhenPaused(state));
  addVolumeBox(panel, atlas);
  addButtons(panel, atlas);

  engine.input().captureBackKey(scope(), [this] { onPauseBackKey(); });
  context.services.audio.playSound("btnOpen");
  context.services.audio.duckAudio();
  slideIn(0, {}, opening);
}

void PausePanel::addVolumeBox(Group& panel, const HudAtlas& atlas) {
  auto& box = panel.addAt<Group>({0, 60});
  box.add<Image>("images/general/sunken_box_big.png", Size{268, 126});
  box.addAt<BitmapText>({0, -39}, fonts::title, "Volume", 38);
  addVolumeRow(box, 0, context_.services.audio, atlas.hudSheet, VolumeKind::Music);
  addVolumeRow(box, 36, context_.services.audio, atlas.hudSheet, VolumeKind::Sound);
}

void PausePanel::addButtons(Group& panel, const HudAtlas& atlas) {
  // The return type is written out because a deduced one would drop the reference and try to copy
  // the button.
  const auto button = [&](Vec2 position, std::string_view sequence) -> Button& {
    return panel.addAt<Button>(position, Release::Anywhere, atlas.hudSequences, sequence);
  };
  constexpr float rowY = 174;
  wire(button({137, -219}, "close"), "close", 1, [this] { resume(); });
  wire(button({-88, rowY}, "home"), "home", 0.82f, [this] { onHomeButton(); });
  wire(button({-12, rowY}, "restart"), "retry", 0.82f, [this] { onRetryButton(); });
  // Does the same as the corner button and shares its id.
  wire(button({78, rowY}, "next"), "close", 1, [this] { resume(); });
}

// Back acts on the topmost panel: with a confirmation up it closes that one and leaves the game
// paused. A press while either panel is sliding is swallowed, so a quick second press cannot
// resume twice.
void PausePanel::onPauseBackKey() {
  if (sliding()) return;
  if (!confirmation_) return resume();
  if (!confirmation_->sliding()) closeConfirmPanel();
}

void PausePanel::resume() {
  closePausePanel();
  context_.services.audio.playSound("btnClose");
  actions_.onResume();
}

void PausePanel::onRetryButton() {
  Services& services = context_.services;
  services.audio.playSound("btnPlay");
  // With unlimited hearts nothing is at stake, so the retry goes ahead without asking.
  if (!services.player.unlimitedHearts) {
    return showConfirmPanel("Retry", [this] { confirmRetry(); });
  }
  closePausePanel();
  actions_.onRetry();
  services.audio.playSound("btnClose");
}

// The confirmation closes whichever way the heart check falls. Without a heart the pause panel
// stays open beneath the message, so the player can still resume or leave; `debugEnabled` skips
// the check.
void PausePanel::confirmRetry() {
  closeConfirmPanel();
  if (context_.services.hearts.numHearts() < 1 && !debugEnabled) {
    context_.popups.showCustomMessage("Oh Uh...",
                                      "We're sorry, but you don't have\nenough hearts to retry...",
                                      MessageStyle::SmallTitleAndText);
    return;
  }
  closePausePanel();
  actions_.onRetry();
}

// Looking at a level costs nothing: the heart is lost only once the attempt has scored.
void PausePanel::onHomeButton() {
  Services& services = context_.services;
  services.audio.playSound("btnOpen");
  if (state_.progress.score > 0 && !services.player.unlimitedHearts) {
    return showConfirmPanel("Quit", [this] { quit(); });
  }
  // Reached with a score of 0 or with unlimited hearts. The confirmed way out goes straight to
  // `quit`, which gives no heart back.
  services.hearts.addHeart();
  quit();
}

// Does not slide the panel out as resume and retry do, so it has to restore the audio itself.
void PausePanel::quit() {
  context_.services.audio.restoreAudio();
  context_.services.audio.playSound("btnOpen");
  actions_.onQuit();
}

// Used for both retrying and quitting, which differ in title and in `onOk`. The OK button runs
// `onOk` and nothing else, so an action that stays on this screen must close the confirmation
// itself, as `confirmRetry` does.
void PausePanel::showConfirmPanel(std::string title, Action onOk) {
  const SheetRef sheet =
      engine().resources().sheet("images.gameUI.quit.quitUi", SheetLoadMode::BaseDescriptor);
  confirmation_ = add<SlidingPanel>(SlidingPanelStyle{.dimOpacity = DimLayer::usualOpacity,
                                                      .scale = context_.services.panelScale(),
                                                      .dimEasing = ease::outQuad});
  Group& box = addNoticeBox(confirmation_->content(), engine().screen().centre());
  box.addAt<BitmapText>({0, -44}, fonts::title, std::move(title), 38);
  box.addAt<FrameImage>({-108, -56}, sheet, "quit_alien").setScale(0.88f);
  box.addAt<FrameImage>({0, -10}, sheet, "title_lose_life");

  const auto button = [&](float x, std::string_view frame) -> Button& {
    return box.addAt<Button>({x, 36}, Release::Anywhere, sheet, frame);
  };
  wire(button(-42, "btn_ok"), "ok", 0.92f, std::move(onOk));
  wire(button(42, "btn_cancel"), "cancel", 0.92f, [this] { closeConfirmPanel(); });
  confirmation_->slideIn(0, {}, confirmOpening);
}

// Needs a confirmation to be there, since the handle is used without a test.
void PausePanel::closeConfirmPanel() {
  context_.services.audio.playSound("btnClose");
  confirmation_->slideOut({}, closing);
}

// Takes an open confirmation along, so that it is not left over the game. It runs none of the
// actions: `resume`, `onRetryButton` and `confirmRetry` call theirs afterwards.
void PausePanel::closePausePanel() {
  context_.services.audio.restoreAudio();
  if (confirmation_) confirmation_->slideOut({}, closing);
  slideOut({}, closing);
}

}  // namespace zubbly
