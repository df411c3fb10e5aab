/*
 * Lets a node of the display tree reorder or remove itself through its parent, which owns it.
 * Screen transform and enabled state are not stored but worked out on each call by climbing the
 * parents.
 */
#include "engine/display_object.h"

#include "engine/engine.h"

namespace zubbly {

DisplayObject::DisplayObject(Engine& engine)
    : engine_(engine), scope_(engine.scheduler(), lifetime_) {}

DisplayObject::~DisplayObject() {
  lifetime_->ended = true;
}

void DisplayObject::toFront() {
  if (parent_) parent_->insert(*this);
}

void DisplayObject::toBack() {
  if (parent_) parent_->insert(*this, 0);
}

void DisplayObject::remove() {
  if (lifetime_->ended || !parent_) return;
  // Virtual, so a group ends the lifetimes of all within it too, before it leaves its parent.
  endLifetime();
  engine_.destroyLater(parent_->release(*this));
}

bool DisplayObject::enabled() const {
  return isEnabled && (!parent_ || parent_->enabled());
}

Transform DisplayObject::screenTransform() const {
  return parent_ ? parent_->screenTransform() * transform() : transform();
}

void DisplayObject::collectHits(Vec2 point, bool showing, std::vector<DisplayObject*>& hits) {
  if ((showing || isHitTestable) && localBounds().contains(point)) hits.push_back(this);
}

}  // namespace zubbly
