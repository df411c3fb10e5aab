/*
 * Moves a slider group between rest and a place one screen height away, fading an optional dim
 * layer alongside. slide_ holds whichever delay or tween is current, so slideOut can cancel an
 * entry at either stage.
 */
#include "ui/sliding_panel.h"

#include "engine/engine.h"

namespace zubbly {

SlidingPanel::SlidingPanel(Engine& engine, const SlidingPanelStyle& style)
    : Group(engine), hiddenY_(engine.screen().height) {
  if (style.dimOpacity > 0) {
    dim_ = add<DimLayer>(style.dimOpacity, style.dimEasing);
    // The slider was added by its member initialiser, so the dim would otherwise cover it.
    dim_->toBack();
  }
  slider_.y = hiddenY_;
  content_.setScale(style.scale);
  // Keeps the screen's centre fixed: at scale 0.86, x = 160 maps to 137.6 + 22.4 = 160.
  content_.moveTo(engine.screen().centre() * (1 - style.scale));
}

void SlidingPanel::slideIn(float restY, Action onRest, Slide slide) {
  if (dim_) dim_->fadeIn();
  const auto start = [=, this] {
    slide_ = scope().tween(slider_, {.y = restY}, slide.time, slide.easing, onRest);
  };
  if (slide.delay <= 0) return start();
  slide_ = scope().after(slide.delay, start);
}

void SlidingPanel::placeAt(float restY) {
  if (dim_) dim_->alpha = 1;
  slider_.y = restY;
}

void SlidingPanel::slideOut(Action onGone, Slide slide) {
  if (std::exchange(leaving_, true)) return;
  isEnabled = false;
  if (dim_) dim_->fadeOut();
  slide_.cancel();
  slide_ = scope().tween(slider_, {.y = slide.throughFarEdge ? -hiddenY_ : hiddenY_}, slide.time,
                         slide.easing, [this, onGone = std::move(onGone)] {
                           remove();
                           if (onGone) onGone();
                         });
}

}  // namespace zubbly
