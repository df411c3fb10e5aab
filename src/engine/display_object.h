// A node of the display tree.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lifetime.h"
#include "engine/scope.h"
#include "engine/touch.h"
#include "engine/transform.h"

namespace zubbly {

class Canvas;
class Engine;
class Group;

// What a picture or a text shows, in words: for the driver and the tests.
struct Appearance {
  std::string image;
  std::string frame;
  std::optional<std::string> text;
};

// Objects are made by Group::add and owned by their parent. Keep a reference to one that lives as
// long as you do, and a Handle to any other.
class DisplayObject {
 public:
  explicit DisplayObject(Engine& engine);
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  float x = 0;
  float y = 0;
  float xScale = 1;
  float yScale = 1;
  float rotation = 0;  // degrees, clockwise
  float alpha = 1;
  bool isVisible = true;
  bool isHitTestable = false;  // takes touches even while hidden or fully transparent
  bool isEnabled = true;       // false: the controls in it take no press
  std::string id;
  TouchListener onTouch;

  Vec2 position() const { return {x, y}; }
  void moveTo(Vec2 point) {
    x = point.x;
    y = point.y;
  }
  void setScale(float scale) { xScale = yScale = scale; }

  Engine& engine() const { return engine_; }
  Group* parent() const { return parent_; }
  // Ends when the object is removed.
  Scope& scope() { return scope_; }
  const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

  void toFront();
  void toBack();
  // Takes the object and all within it off the display. Handles and scopes end at once; the
  // destructor waits until the current event is over, so an object may remove itself.
  void remove();

  Transform transform() const { return Transform::of({x, y}, {xScale, yScale}, rotation); }
  Vec2 localToScreen(Vec2 point = {}) const { return screenTransform().apply(point); }
  Vec2 screenToLocal(Vec2 point) const { return screenTransform().undo(point).value_or(Vec2{}); }
  // The upright rectangle that the object covers on the screen.
  Rect bounds() const { return screenTransform().apply(localBounds()); }
  virtual Rect localBounds() const = 0;

  bool shows() const { return isVisible && alpha > 0; }
  bool enabled() const;  // itself and every group round it
  virtual std::optional<Appearance> appearance() const { return std::nullopt; }

 protected:
  virtual void draw(Canvas& canvas, const Transform& toScreen, float opacity) const = 0;
  // Appends the objects under a point of the object's own coordinates, topmost first.
  virtual void collectHits(Vec2 point, bool showing, std::vector<DisplayObject*>& hits);
  virtual void endLifetime() { lifetime_->ended = true; }

 private:
  friend class Group;

  Transform screenTransform() const;

  Engine& engine_;
  Group* parent_ = nullptr;
  std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
  Scope scope_;
};

}  // namespace zubbly
