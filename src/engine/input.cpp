/*
 * Turns the finger's movements into Touch values. press(), drag(), release() and cancelTouch() all
 * end in send(), which does nothing unless a finger is down and hands the touch to the focused
 * object or, without one, to dispatch(). Focus lasts until the touch ends.
 */
#include "engine/input.h"

#include <algorithm>

namespace zubbly {
namespace {

// A fast drag arrives as moves this far apart, so that it skips nothing on its way.
constexpr float longestMove = 5;

// Copies the listener, which may replace itself while it runs.
bool deliver(const Handle<DisplayObject>& object, const Touch& touch) {
  return object && object->onTouch && TouchListener(object->onTouch)(touch);
}

}  // namespace

void Input::press(Vec2 position) {
  // A press while a finger is still down first ends the earlier touch, even when input is blocked.
  cancelTouch();
  if (blocked_) return;
  fingerDown_ = true;
  position_ = start_ = position;
  send(TouchPhase::Began);
}

void Input::drag(Vec2 position) {
  const Vec2 from = position_;
  // A drag of 12 units gives three moves, at 1/3, 2/3 and the whole way; a drag of no length sends
  // nothing. fingerDown_ is tested before each move because a listener may cancel the touch.
  const int moves = static_cast<int>(std::ceil((position - from).length() / longestMove));
  for (int move = 1; move <= moves && fingerDown_; ++move) {
    const float share = static_cast<float>(move) / static_cast<float>(moves);
    position_ = {std::lerp(from.x, position.x, share), std::lerp(from.y, position.y, share)};
    send(TouchPhase::Moved);
  }
}

void Input::release(Vec2 position) {
  drag(position);
  send(TouchPhase::Ended);
}

void Input::cancelTouch() {
  send(TouchPhase::Cancelled);
}

void Input::captureBackKey(Scope& scope, Action action) {
  onBackKey.listen(scope, [action = std::move(action)] {
    action();
    return true;
  });
}

bool Input::pressBackKey() {
  // Stops at the first that consumes the key; while blocked, no listener is asked.
  return blocked_ || onOverlayBackKey.emit() || onBackKey.emit();
}

void Input::send(TouchPhase phase) {
  if (!fingerDown_) return;
  // Blocking turns the next event of a touch into its cancellation. fingerDown_ falls before
  // delivery, so a listener that calls cancelTouch() during the end gets no second one.
  const Touch touch{blocked_ ? TouchPhase::Cancelled : phase, position_, start_};
  if (touch.lifted()) fingerDown_ = false;
  if (focus_) {
    deliver(focus_, touch);
  } else {
    dispatch(touch);
  }
  if (!fingerDown_) focus_ = {};
}

void Input::dispatch(const Touch& touch) {
  std::vector<DisplayObject*> hits;
  stage_.collectHits(touch.position, true, hits);

  // Handles, because a listener may remove objects that come later in the list; deliver() then
  // skips them.
  std::vector<Handle<DisplayObject>> listeners;
  for (DisplayObject* hit : hits) {
    for (DisplayObject* object = hit; object; object = object->parent()) {
      if (!object->onTouch) continue;
      // An object already listed has had its listening parents listed too, so the climb can stop.
      if (std::ranges::count(listeners, object, &Handle<DisplayObject>::get)) break;
      listeners.emplace_back(*object);
    }
  }
  for (const auto& listener : listeners) {
    if (deliver(listener, touch)) return;
  }
  onScreenTouch.emit(touch);
}

}  // namespace zubbly
