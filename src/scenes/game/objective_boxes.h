// The boxes and counters that every kind of objective is laid out with.
#pragma once

#include <string>
#include <string_view>

#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"

namespace zubbly {

inline constexpr float twinBoxSpacing = 54;

FrameImage& addLoneBox(Group& group, const SheetRef& sheet, std::string_view frame);
// `gap` lies between the middle of the screen and the box's left edge.
FrameImage& addBoxFromCentre(Group& group, const SheetRef& sheet, std::string_view frame,
                             float gap);
// Returns the left one.
FrameImage& addTwinBoxes(Group& group, const SheetRef& sheet);
float leftEdge(const Shape& box);

Text& addCounter(Group& group, float x, float room);
void showCount(Text& counter, std::string text);
void showCount(Text& counter, int count);

}  // namespace zubbly
