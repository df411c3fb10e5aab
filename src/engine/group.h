// Display objects that hold others: the plain group, and the container that clips.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/display_object.h"

namespace zubbly {

class Group : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;
  ~Group() override;

  // Off for a large group in which nothing listens: the finger need not search it.
  bool takesTouches = true;

  // Makes T(engine, arguments...) in front of the other children.
  template <typename T, typename... Arguments>
  T& add(Arguments&&... arguments) {
    auto object = std::make_unique<T>(engine(), std::forward<Arguments>(arguments)...);
    T& added = *object;
    adopt(std::move(object), children_.size());
    return added;
  }

  // The same, at a position.
  template <typename T, typename... Arguments>
  T& addAt(Vec2 position, Arguments&&... arguments) {
    T& added = add<T>(std::forward<Arguments>(arguments)...);
    added.moveTo(position);
    return added;
  }

  // Moves an object here from wherever it is: to the front, or to an index counted from the back.
  void insert(DisplayObject& object);
  void insert(DisplayObject& object, std::size_t index);
  void removeChildren();

  // From back to front.
  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
  Rect localBounds() const override;

  void draw(Canvas& canvas, const Transform& toScreen, float opacity) const override;
  void collectHits(Vec2 point, bool showing, std::vector<DisplayObject*>& hits) override;

 protected:
  void endLifetime() override;

 private:
  friend class DisplayObject;

  void adopt(std::unique_ptr<DisplayObject> object, std::size_t index);
  std::unique_ptr<DisplayObject> release(DisplayObject& child);

  std::vector<std::unique_ptr<DisplayObject>> children_;
};

// Shows its children, and lets them be touched, only inside `window`.
class Container : public Group {
 public:
  Container(Engine& engine, const Rect& window) : Group(engine), window(window) {}

  Rect window;

  Rect localBounds() const override { return window; }
  void draw(Canvas& canvas, const Transform& toScreen, float opacity) const override;
  void collectHits(Vec2 point, bool showing, std::vector<DisplayObject*>& hits) override;
};

}  // namespace zubbly
