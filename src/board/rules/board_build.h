// Turns a level record into the cells of a new attempt.
#pragma once

#include "board/game_state.h"

namespace zubbly {

class Random;

FrameId randomColour(const LevelRecord& level, Random& random);

// Draws the aliens' colours and the boss's slot.
BoardState buildCells(const LevelRecord& level, Random& random);

Progress startingProgress(const LevelRecord& level);

}  // namespace zubbly
