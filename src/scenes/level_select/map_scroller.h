// Scrolls the map under the finger, and lets it glide on after a fling.
#pragma once

#include "engine/group.h"

namespace zubbly {

// The map's y runs from 0, with its bottom at the bottom of the screen, to `scrollMax`.
class MapScroller {
 public:
  MapScroller(Group& map, float scrollMax);

  void scrollTo(float y);
  // The listener of `surface`, which takes the focus.
  bool onMapDrag(DisplayObject& surface, const Touch& touch);
  void stop() { motion_.clear(); }

 private:
  void trackVelocity();
  void glideMap();

  Group& map_;
  float scrollMax_;
  float fingerY_ = 0;
  float previousMapY_ = 0;
  float velocity_ = 0;  // units a millisecond, downwards
  Scope motion_;
};

}  // namespace zubbly
