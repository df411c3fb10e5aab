/*
 * Owns the children of a node, kept from back to front. Moving an object releases it from its old
 * parent and adopts it in the new one. Drawing walks the list forwards and the search for hits
 * walks it backwards, so what is painted last is found first.
 */
#include "engine/group.h"

#include <algorithm>

#include "engine/canvas.h"

namespace zubbly {

// Ending every lifetime first turns a remove() in a child's destructor into a no-op.
Group::~Group() {
  if (!lifetime()->ended) Group::endLifetime();
}

void Group::insert(DisplayObject& object) {
  insert(object, children_.size());
}

void Group::insert(DisplayObject& object, std::size_t index) {
  if (!object.lifetime()->ended) adopt(object.parent_->release(object), index);
}

void Group::removeChildren() {
  // In an ended group the children have ended too, so remove() would do nothing and the loop would
  // never finish.
  if (lifetime()->ended) return;
  while (!children_.empty()) children_.back()->remove();
}

void Group::adopt(std::unique_ptr<DisplayObject> object, std::size_t index) {
  object->parent_ = this;
  // An object added to a group that is already removed ends at once, like the rest of the group.
  if (lifetime()->ended) object->endLifetime();
  // Bringing the first of three children to the front passes index 3, but its release has left
  // only two, so the index is cut to 2.
  const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
  children_.insert(children_.begin() + place, std::move(object));
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
  // The child must be in this group, as the result of the search is used unchecked.
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
  auto released = std::move(*place);
  children_.erase(place);
  released->parent_ = nullptr;
  return released;
}

void Group::endLifetime() {
  DisplayObject::endLifetime();
  for (const auto& child : children_) child->endLifetime();
}

Rect Group::localBounds() const {
  std::optional<Rect> all;
  for (const auto& child : children_) {
    const Rect each = child->transform().apply(child->localBounds());
    // An empty child is left out, or its mere position would stretch the rectangle.
    if (!each.empty()) all = all ? all->including(each) : each;
  }
  return all.value_or(Rect{});
}

void Group::draw(Canvas& canvas, const Transform& toScreen, float opacity) const {
  for (const auto& child : children_) {
    if (!child->shows()) continue;
    // Opacity multiplies down the tree: 0.5 within 0.5 draws at 0.25. An alpha above 1 counts as
    // 1.
    child->draw(canvas, toScreen * child->transform(), opacity * std::min(child->alpha, 1.0f));
  }
}

// A hidden group hides its children from the finger too, unless the group is hit-testable.
void Group::collectHits(Vec2 point, bool showing, std::vector<DisplayObject*>& hits) {
  if (!takesTouches || (!showing && !isHitTestable)) return;
  for (auto each = children_.rbegin(); each != children_.rend(); ++each) {
    DisplayObject& child = **each;
    if (const auto local = child.transform().undo(point)) {
      child.collectHits(*local, child.shows(), hits);
    }
  }
}

void Container::draw(Canvas& canvas, const Transform& toScreen, float opacity) const {
  const Rect outer = canvas.clip;
  // Intersecting means that a nested container can only narrow the clip. The old clip is put back
  // afterwards for the siblings that follow.
  canvas.clip = outer.intersection(toScreen.apply(window));
  Group::draw(canvas, toScreen, opacity);
  canvas.clip = outer;
}

void Container::collectHits(Vec2 point, bool showing, std::vector<DisplayObject*>& hits) {
  if (window.contains(point)) Group::collectHits(point, showing, hits);
}

}  // namespace zubbly
