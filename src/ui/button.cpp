/*
 * Turns touches into presses and calls onRelease for those that count. The constructors differ in
 * the showPressed_ they install, and setPressed calls it only when the state changes. follow takes
 * the focus on a willing press, remembers the area pressed, and decides at the lift whether to
 * act.
 */
#include "ui/button.h"

#include "engine/engine.h"

namespace zubbly {
namespace {

constexpr float shrunkScale = 0.9f;
constexpr float farShrunkScale = 0.8f;
constexpr float pressedAlpha = 0.6f;

}  // namespace

Button::Button(Engine& engine, Release release, PressLook look) : Group(engine), release_(release) {
  onTouch = [this](const Touch& touch) { return follow(touch); };
  showPressed_ = [this, look, restingScale = 1.0f](bool pressed) mutable {
    if (look == PressLook::Fade) alpha = pressed ? pressedAlpha : 1;
    if (look != PressLook::Shrink && look != PressLook::ShrinkFar) return;
    const float pressedScale = look == PressLook::Shrink ? shrunkScale : farShrunkScale;
    // Read at each press, for the button may have been scaled since: at 1.2 it shrinks to 1.08 and
    // returns to 1.2.
    if (pressed) restingScale = xScale;
    setScale(restingScale * (pressed ? pressedScale : 1));
  };
}

Button::Button(Engine& engine, Release release, const ImagePair& images)
    : Button(engine, release, PressLook::None) {
  auto& up = add<Image>(images.normal, images.size);
  auto& down = add<Image>(images.pressed, images.size);
  showPressed_ = [&up, &down](bool pressed) {
    up.isVisible = !pressed;
    down.isVisible = pressed;
  };
  // Called directly, because setPressed(false) would see no change and leave both images visible.
  showPressed_(false);
}

Button::Button(Engine& engine, Release release, const SheetRef& sheet, std::string_view normalFrame,
               PressLook look)
    : Button(engine, release, look) {
  auto& face = add<FrameImage>(sheet, normalFrame);
  // The look that the delegated constructor installed is copied before being replaced. With a
  // normal frame of 5, a press shows 6.
  showPressed_ = [&face, number = sheet->frameNumber(normalFrame),
                  showLook = showPressed_](bool pressed) {
    showLook(pressed);
    face.show(number + (pressed ? 1 : 0));
  };
}

Button::Button(Engine& engine, Release release, SequencesRef sequences, std::string_view name)
    : Button(engine, release, PressLook::None) {
  auto& face = add<Sprite>(std::move(sequences), name);
  showPressed_ = [&face](bool pressed) { face.setFrame(pressed ? 2 : 1); };
}

bool Button::follow(const Touch& touch) {
  // Without a press under way, a touch is consumed only if it began here.
  if (!pressed_ && touch.phase != TouchPhase::Began) return bounds().contains(touch.start);
  const auto willing = [this] { return enabled() && (!accepts || accepts()); };
  if (touch.phase == TouchPhase::Began && willing()) {
    engine().input().setFocus(*this);
    // Must precede setPressed: a 100 wide button may shrink to 90, and a release 47 from its
    // centre should still count.
    target_ = bounds();
    setPressed(true);
  } else if (touch.lifted()) {
    setPressed(false);
    const bool inside = target_.contains(touch.position) || bounds().contains(touch.position);
    // A touch that is lifted in another phase than Ended resets the look but never acts.
    const bool counts =
        touch.phase == TouchPhase::Ended && (inside || release_ == Release::Anywhere);
    // A copy, for the action may replace itself.
    if (const Action action = onRelease; counts && action && willing()) action();
  }
  return true;
}

void Button::setPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) showPressed_(pressed);
}

}  // namespace zubbly
