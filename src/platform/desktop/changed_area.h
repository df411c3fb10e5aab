// Finds the part of the screen in which two frames differ, so that the rest need not be redrawn.
#pragma once

#include "platform/graphics.h"

namespace zubbly {

// In content units; empty for equal frames. It may be larger than the difference, never smaller.
Rect changedArea(const DrawList& before, const DrawList& after);

}  // namespace zubbly
