/*
 * Records the values that a tween starts from and later sets the object to a share of the way to
 * the goals. Both passes visit the properties through the same function, so applyTween must get
 * the same goals that tweenStart got: a goal without a recorded start would read an empty
 * optional.
 */
#include "engine/tween.h"

#include <cmath>

#include "engine/shape.h"

namespace zubbly {
namespace {

using Property = std::optional<float> TweenTo::*;

// Calls visit(property, value in the object, value to reach) for each property named.
template <typename Visit>
void forEachProperty(DisplayObject& object, const TweenTo& to, Visit visit) {
  const auto offer = [&](Property property, float& value, std::optional<float> goal) {
    if (goal) visit(property, value, *goal);
  };
  offer(&TweenTo::x, object.x, to.x);
  offer(&TweenTo::y, object.y, to.y);
  // An axis's own goal wins over the common one: scale 2 with xScale 3 leads to 3 across and 2
  // down.
  offer(&TweenTo::xScale, object.xScale, to.xScale ? to.xScale : to.scale);
  offer(&TweenTo::yScale, object.yScale, to.yScale ? to.yScale : to.scale);
  offer(&TweenTo::rotation, object.rotation, to.rotation);
  offer(&TweenTo::alpha, object.alpha, to.alpha);
  if (to.width || to.height) {
    // Throws std::bad_cast if the object is not a Shape.
    auto& shape = dynamic_cast<Shape&>(object);
    offer(&TweenTo::width, shape.width, to.width);
    offer(&TweenTo::height, shape.height, to.height);
  }
}

}  // namespace

TweenTo tweenStart(DisplayObject& object, const TweenTo& to) {
  TweenTo from;
  forEachProperty(object, to,
                  [&](Property property, float value, float) { from.*property = value; });
  return from;
}

void applyTween(DisplayObject& object, const TweenTo& from, const TweenTo& to, float share) {
  forEachProperty(object, to, [&](Property property, float& value, float goal) {
    value = std::lerp(*(from.*property), goal, share);
  });
}

}  // namespace zubbly
