// A list of what is on the screen, for those who have no eyes: the driver and the tests.
#pragma once

#include <vector>

#include "engine/display_object.h"

namespace zubbly {

struct SeenObject {
  Appearance appearance;
  std::string id;  // its own, or else that of the nearest group round it that has one
  float alpha = 1;
  Rect bounds;
};

// Every visible picture and text within the group, from bottom to top.
std::vector<SeenObject> survey(const Group& group);

}  // namespace zubbly
