/*
 * Moves the content sideways under the finger and lets it glide on afterwards. A touch sets the
 * position from where the content lay at the press, while the frame handler measures the speed
 * that the glide will start with. Both go through scrollTo, which keeps the limits.
 */
#include "engine/scroll_view.h"

#include <numeric>

#include "engine/engine.h"
#include "engine/shape.h"

namespace zubbly {
namespace {

constexpr float friction = 0.93f;
constexpr float restingSpeed = 0.05f;

}  // namespace

ScrollView::ScrollView(Engine& engine, Size size, float rightPadding)
    : Container(engine, {0, 0, size.width, size.height}), rightPadding_(rightPadding) {
  addAt<Rectangle>(window.centre(), size, Colour::white().faded(0)).toBack();
  onTouch = [this](const Touch& touch) { return follow(touch); };
  engine.onFrame.listen<&ScrollView::glide>(scope(), *this);
}

bool ScrollView::follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    engine().input().setFocus(*this);
    xAtPress_ = content_.x;
    speed_ = 0;
  } else if (engine().input().hasFocus(*this)) {
    scrollTo(xAtPress_ + screenToLocal(touch.position).x - screenToLocal(touch.start).x);
  }
  return true;
}

void ScrollView::glide() {
  if (engine().input().hasFocus(*this)) {
    // Averaging smooths a jerky finger: from rest, two frames of 8 units each give 4, then 6.
    speed_ = std::midpoint(speed_, content_.x - xLastFrame_);
  } else if (std::abs(speed_) > restingSpeed) {
    scrollTo(content_.x + speed_);
    speed_ *= friction;
  }
  xLastFrame_ = content_.x;
}

void ScrollView::scrollTo(float x) {
  const float overhang = content_.localBounds().right() + rightPadding_ - window.width;
  // Content ending at 500 with a padding of 20 in a window of 320 may move between -200 and 0;
  // content that fits stays at 0.
  content_.x = std::clamp(x, -std::max(overhang, 0.0f), 0.0f);
}

}  // namespace zubbly
