/*
 * Asks for a rating on a card with a close and a yes button. Both lead to answer(), which passes
 * the choice to the rating service and slides the card out. Touches are held off until the arrival
 * has ended.
 */
#include "panels/rate_prompt.h"

#include "engine/engine.h"
#include "services/services.h"
#include "ui/button.h"

namespace zubbly {
namespace {

constexpr Slide arrival{.time = 500, .easing = ease::outQuad};
constexpr Slide departure{.time = 250, .easing = ease::inQuad};

}  // namespace

RatePrompt::RatePrompt(Engine& engine, PanelContext& context)
    : SlidingPanel(engine, {.dimOpacity = DimLayer::usualOpacity}), context_(context) {
  const SheetRef sheet =
      engine.resources().sheet("images.menu.rate", SheetLoadMode::BaseDescriptor);
  auto& card = content().addAt<Group>(engine.screen().centre() - Vec2{0, 30});
  card.add<Image>("images/general/panel_back_medium2.png", Size{302, 262});
  card.addAt<FrameImage>({0, -88}, sheet, "rate");
  card.addAt<FrameImage>({-86, -10}, sheet, "2");
  card.addAt<FrameImage>({86, -10}, sheet, "3");
  card.addAt<FrameImage>({0, -18}, sheet, "main").setScale(1.2f);
  card.addAt<FrameImage>({0, 44}, sheet, "fun");

  const auto addButton = [&](Vec2 position, const char* frame, const char* id, bool willRate) {
    auto& button = card.addAt<Button>(position, Release::Anywhere, sheet, frame);
    button.id = id;
    // `willRate` is copied, since the helper's parameters are gone by the time of a touch.
    button.onRelease = [this, willRate] { answer(willRate); };
  };
  addButton({134, -118}, "btn_close0001", "rateClose", false);
  addButton({0, 88}, "yes", "rateOk", true);

  // Set before the slide starts, so that no answer can begin the departure while the card is still
  // arriving.
  isEnabled = false;
  slideIn(
      0, [this] { isEnabled = true; }, arrival);
}

void RatePrompt::answer(bool willRate) {
  Services& services = context_.services;
  services.audio.playSound(willRate ? "btnOpen" : "btnClose");
  if (willRate) {
    services.rating.accept();
  } else {
    services.rating.decline();
  }
  // Either answer leaves the same way, and the atlas is released at the end of the slide.
  slideOut(context_.releaseAtlas, departure);
}

}  // namespace zubbly
