// The objectives of a Targets level: all its targets side by side, or one after another.
#pragma once

#include "engine/image_sheet.h"
#include "scenes/game/objectives.h"

namespace zubbly {

Objectives& addTargetObjectives(Group& parent, const SheetRef& sheet, const GameState& state);

}  // namespace zubbly
