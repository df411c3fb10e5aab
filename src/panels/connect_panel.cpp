/*
 * Shows a card with a disabled OK button, slides it in and starts the login a moment later. The
 * answer changes the text and enables the button, and then either OK or the back key slides the
 * panel out. The login callback may outlive the panel, so it reaches it through a Handle.
 */
#include "panels/connect_panel.h"

#include "engine/engine.h"
#include "services/services.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr Slide slide{.time = 250};
constexpr Millis loginDelay = 200;
constexpr float waitingAlpha = 0.4f;
constexpr Colour darkBlue = Colour::rgb(24, 56, 128);

}  // namespace

ConnectPanel::ConnectPanel(Engine& engine, PanelContext& context, Action onSuccess)
    : SlidingPanel(engine, {.dimOpacity = 0.4f, .dimEasing = slide.easing}), context_(context) {
  const SheetRef sheet =
      engine.resources().sheet("images.facebook.fbConnect", SheetLoadMode::BaseDescriptor);
  auto& card = content().addAt<Group>(engine.screen().centre());
  card.add<Image>("images/facebook/panel_back_medium2.png", Size{300, 262});
  card.addAt<FrameImage>({0, -107}, sheet, "header_facebook_connect");
  card.addAt<FrameImage>({0, -30}, sheet, "connect_img");
  card.addAt<FrameImage>({0, 36}, sheet, "connect_text_box");
  result_ = card.addAt<SystemText>({0, 36}, bubbleBold, "Connecting...", 15, darkBlue);

  ok_ = card.addAt<Button>({0, 90}, Release::Inside, sheet, "btn_ok2", PressLook::Shrink);
  ok_->id = "connectOk";
  ok_->setScale(1.1f);
  ok_->alpha = waitingAlpha;
  ok_->isEnabled = false;
  ok_->onRelease = [this] { onConnectOkTouch(); };

  engine.input().onOverlayBackKey.listen<&ConnectPanel::onConnectBackKey>(scope(), *this);
  slideIn(0, {}, slide);
  // `onSuccess` is captured by value, because the constructor's parameter is gone when the delay
  // ends.
  scope().after(loginDelay, [this, onSuccess] { startLogin(onSuccess); });
}

// A login that fails on one request and succeeds on the other may end after the panel has gone.
void ConnectPanel::startLogin(const Action& onSuccess) {
  context_.services.login.connect([panel = Handle(*this), onSuccess](bool connected) {
    if (panel) panel->showConnectResult(connected);
    // Runs even when the panel has gone, since the login itself succeeded.
    if (connected && onSuccess) onSuccess();
  });
}

void ConnectPanel::showConnectResult(bool connected) {
  result_->setText(connected ? "Connected!" : "Something went wrong...");
  ok_->alpha = 1;
  ok_->isEnabled = true;
}

bool ConnectPanel::onConnectBackKey() {
  if (leaving()) return false;
  // While the login is pending OK is disabled, so the key closes nothing, yet the method still
  // returns true.
  if (ok_->isEnabled) onConnectOkTouch();
  return true;
}

void ConnectPanel::onConnectOkTouch() {
  context_.services.audio.playSound("btnClose");
  // The atlas is still in use during the slide, so its release is handed over as the action for
  // the end.
  slideOut(context_.releaseAtlas, slide);
}

}  // namespace zubbly
