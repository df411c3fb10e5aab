/*
 * Shows message dialogs one at a time and a spinner that blocks the screen during a wait. `show`
 * queues an alert, `present` builds a dialog for the one at the front, and `choose` closes it and
 * moves on to the next. While a dialog is up, its alert stays at the front of the queue, where the
 * back key and the buttons look it up. Dialogs and spinner share a modal layer that keeps touches
 * from what lies beneath.
 */
#include "engine/alerts.h"

#include "engine/engine.h"
#include "engine/text.h"

namespace zubbly {
namespace {

constexpr float cardWidth = 264;
constexpr float margin = 16;
constexpr float gap = 8;
constexpr float appearScale = 0.85f;
constexpr Millis appearTime = 160;
constexpr Colour cardColour = Colour::rgb(250, 251, 255);
constexpr Colour buttonColour = Colour::rgb(44, 126, 224);
constexpr float pressedAlpha = 0.6f;

constexpr int spinnerSpokes = 12;
constexpr Millis spinnerTick = 80;

// Two buttons share a row; any other number are stacked.
Rect buttonArea(int index, int count, float top) {
  constexpr float full = cardWidth - 2 * margin;
  constexpr float half = (full - gap) / 2;
  const auto place = static_cast<float>(index);
  // With the constants above, a full row is 232 wide and each half 112, so the two buttons start
  // at -116 and 4 and end at 116.
  if (count == 2) return {-full / 2 + place * (half + gap), top, half, systemLook::buttonHeight};
  return {-full / 2, top + place * (systemLook::buttonHeight + gap), full,
          systemLook::buttonHeight};
}

}  // namespace

Group& addModalLayer(Group& layer) {
  const Screen& screen = layer.engine().screen();
  auto& modal = layer.addAt<Group>(screen.centre());
  modal.add<Rectangle>(screen.size(), Colour::black().faded(0.45f)).onTouch = swallowTouch;
  return modal;
}

// The card starts slightly small and overshoots its full size before it settles.
void popIn(Group& card) {
  card.setScale(appearScale);
  card.scope().tween(card, {.scale = 1}, appearTime, ease::outBack);
}

void addSystemButton(Group& parent, const std::string& label, const Rect& area, Action onPress) {
  auto& button = parent.addAt<Group>(area.centre());
  button.add<Rectangle>(Size{area.width, area.height}, buttonColour).cornerRadius = 10;
  button.add<SystemText>(parent.engine().alerts().font(), label, 16, Colour::white(),
                         TextLayout{.fitWidth = area.width - gap});
  button.onTouch = [&button, onPress = std::move(onPress)](const Touch& touch) {
    Input& input = button.engine().input();
    // Focus ties the rest of the touch to this button. Sliding off lifts the pressed look, and
    // letting go outside does nothing.
    if (touch.phase == TouchPhase::Began) input.setFocus(button);
    const bool held = input.hasFocus(button) && button.bounds().contains(touch.position);
    button.alpha = held && !touch.lifted() ? pressedAlpha : 1;
    // Comes after the last use of the button, since the action may remove the dialog that holds
    // it.
    if (held && touch.phase == TouchPhase::Ended) onPress();
    return true;
  };
}

Alerts::Alerts(Engine& engine, Group& layer, std::string font)
    : engine_(engine), layer_(layer), font_(std::move(font)) {}

void Alerts::show(Alert alert) {
  engine_.host().journal.record("alert", alert.title);
  queue_.push_back(std::move(alert));
  if (!dialog_) present();
}

// True means that the key was used up. With no dialog, a showing spinner still swallows it.
bool Alerts::pressBackKey() {
  if (!dialog_) return activityShowing();
  choose(queue_.front().backKeyButton);
  return true;
}

// Needs a queued alert. The texts and buttons are stacked downwards from 0, and the finished stack
// is then moved up by half its height to centre it.
void Alerts::present() {
  const Alert& alert = queue_.front();
  dialog_ = addModalLayer(layer_);
  auto& popping = dialog_->add<Group>();
  // The height is unknown until the texts are laid out, so it is set further down. The card's
  // background is added first to lie behind them.
  auto& back = popping.add<Rectangle>(Size{cardWidth, 0}, cardColour);
  back.cornerRadius = 14;
  auto& card = popping.add<Group>();

  float top = margin;
  const auto addText = [&](const std::string& words, float size, Colour colour) {
    if (words.empty()) return;
    constexpr float width = cardWidth - 2 * margin;
    auto& text = card.addAt<SystemText>({0, top}, font_, words, size, colour,
                                        TextLayout{.wrapWidth = width, .fitWidth = width});
    text.anchor.y = 0;
    top += text.height + gap;
  };
  addText(alert.title, 19, systemLook::ink);
  addText(alert.message, 14, systemLook::quietInk);

  const int count = static_cast<int>(alert.buttons.size());
  for (int i = 0; i < count; ++i) {
    addSystemButton(card, alert.buttons[i], buttonArea(i, count, top + gap),
                    [this, i] { choose(i); });
  }
  back.height = buttonArea(count - 1, count, top + gap).bottom() + margin;
  card.y = -back.height / 2;

  popIn(popping);
}

// The callback is moved out before its alert is destroyed, and it runs last. An alert that it
// shows therefore queues behind those already waiting, and `show` finds `dialog_` in a settled
// state.
void Alerts::choose(int button) {
  const auto onChoice = std::move(queue_.front().onChoice);
  queue_.pop_front();
  dialog_.remove();
  if (!queue_.empty()) present();
  if (onChoice) onChoice(button);
}

void Alerts::setActivityIndicator(bool on) {
  if (!on) return spinner_.remove();
  // Repeated calls with true keep the one spinner, so calls don't nest: a single false ends it.
  if (spinner_) return;

  spinner_ = addModalLayer(layer_);
  spinner_->toBack();  // beneath any dialog that the awaited service puts up
  auto& wheel = spinner_->add<Group>();
  constexpr float spokeAngle = 360.0f / spinnerSpokes;
  for (int i = 1; i <= spinnerSpokes; ++i) {
    auto& spoke = wheel.add<Rectangle>(Size{4, 11});
    spoke.cornerRadius = 2;
    spoke.anchor.y = 2;
    spoke.rotation = spokeAngle * static_cast<float>(i);
    // Spokes fade in from 1/12 to full strength around the wheel, which gives it a bright head and
    // a tail.
    spoke.alpha = static_cast<float>(i) / spinnerSpokes;
  }
  // Each tick turns the wheel by one spoke, 30 degrees, so a full turn takes 12 × 80 = 960
  // milliseconds.
  wheel.scope().every(spinnerTick, [&wheel] { wheel.rotation += spokeAngle; });
}

}  // namespace zubbly
