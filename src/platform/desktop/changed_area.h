// Finds the parts of the screen in which two frames differ, so that the rest need not be redrawn.
#pragma once

#include <vector>

#include "platform/graphics.h"

namespace zubbly {

// In content units; none for equal frames. Together they may cover more than the difference, never
// less. Changes that lie close together share one area, for each area costs a pass of its own.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after);

// `frame`, in which whatever has slid by less than `pixel` since `shown` stays where it was drawn:
// at that distance it would only blur by a fraction, and not drawing it saves the whole frame.
DrawList holdingSlowMovers(const DrawList& shown, DrawList frame, Vec2 pixel);

}  // namespace zubbly
