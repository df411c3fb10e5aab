/*
 * Moves the map with the finger and lets it glide on after release. Tracking and gliding are both
 * frame listeners on motion_, so stop() has to clear one before the other is added.
 */
#include "scenes/level_select/map_scroller.h"

#include "engine/engine.h"

namespace zubbly {
namespace {

constexpr float friction = 0.9f;  // a frame
constexpr float restingVelocity = 0.01f;
// Frames are of one length, so no velocity is ever measured over no time.
constexpr auto dt = static_cast<float>(frameTime);

}  // namespace

MapScroller::MapScroller(Group& map, float scrollMax)
    : map_(map), scrollMax_(std::max(scrollMax, 0.0f)), motion_(map.engine()) {}

void MapScroller::scrollTo(float y) {
  map_.y = std::clamp(y, 0.0f, scrollMax_);
}

bool MapScroller::onMapDrag(DisplayObject& surface, const Touch& touch) {
  Engine& engine = map_.engine();
  if (touch.phase == TouchPhase::Began) {
    engine.input().setFocus(surface);
    fingerY_ = touch.position.y;
    previousMapY_ = map_.y;
    velocity_ = 0;
    stop();
    engine.onFrame.listen<&MapScroller::trackVelocity>(motion_, *this);
  } else if (engine.input().hasFocus(surface)) {
    scrollTo(map_.y + touch.position.y - std::exchange(fingerY_, touch.position.y));
    if (touch.lifted()) {
      stop();
      engine.onFrame.listen<&MapScroller::glideMap>(motion_, *this);
    }
  }
  return true;
}

void MapScroller::trackVelocity() {
  // Measured on the map and not the finger, so a drag against the end of the map leaves no speed
  // to glide with.
  velocity_ = (map_.y - std::exchange(previousMapY_, map_.y)) / dt;
}

void MapScroller::glideMap() {
  if (std::abs(velocity_) < restingVelocity) velocity_ = 0;
  velocity_ *= friction;
  const float goal = std::floor(map_.y + velocity_ * dt);
  scrollTo(goal);
  // A map that is not at its goal was held back by the clamp: it has met an end, and the glide is
  // over.
  if (velocity_ == 0 || map_.y != goal) stop();
}

}  // namespace zubbly
