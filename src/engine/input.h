// Delivers the finger and the back key to whoever should have them.
#pragma once

#include "engine/group.h"
#include "engine/signal.h"

namespace zubbly {

// A touch goes to the topmost listening object under it, then to its parents and the objects
// beneath, until one consumes it; then to the screen-wide listeners.
class Input {
 public:
  explicit Input(Group& stage) : stage_(stage) {}

  Signal<bool(const Touch&)> onScreenTouch;
  // The newest listener is asked first, so one press closes one layer.
  Signal<bool()> onBackKey;
  // For what lies above every scene: asked before any listener of onBackKey.
  Signal<bool()> onOverlayBackKey;

  // Listens to onBackKey, and consumes the key whatever the action does.
  void captureBackKey(Scope& scope, Action action);

  // Gives the rest of the present touch to this object alone.
  void setFocus(Handle<DisplayObject> object) { focus_ = std::move(object); }
  bool hasFocus(const DisplayObject& object) const { return focus_.get() == &object; }

  // While blocked, touches and keys are swallowed.
  void setBlocked(bool blocked) { blocked_ = blocked; }

  void press(Vec2 position);
  void drag(Vec2 position);
  void release(Vec2 position);
  // Ends the present touch, if any, without its doing anything.
  void cancelTouch();
  // Answers whether the key was consumed.
  bool pressBackKey();

 private:
  void send(TouchPhase phase);
  void dispatch(const Touch& touch);

  Group& stage_;
  Handle<DisplayObject> focus_;
  Vec2 position_;
  Vec2 start_;
  bool fingerDown_ = false;
  bool blocked_ = false;
};

}  // namespace zubbly
