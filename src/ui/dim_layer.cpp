#include "ui/dim_layer.h"

#include "engine/engine.h"

namespace zubbly {
namespace {

// Covers the screen even where the parent rests a little off its origin.
constexpr float extraHeight = 120;

}  // namespace

DimLayer::DimLayer(Engine& engine, float opacity, Easing easing)
    : Rectangle(engine, {engine.screen().width, engine.screen().height + extraHeight},
                Colour::black().faded(opacity)),
      easing_(easing) {
  moveTo(engine.screen().centre());
  alpha = 0;
  isHitTestable = true;
  onTouch = swallowTouch;
}

void DimLayer::fadeTo(float goal, Millis time, Action onDone) {
  fade_.cancel();
  fade_ = scope().tween(*this, {.alpha = goal}, time, easing_, std::move(onDone));
}

}  // namespace zubbly
