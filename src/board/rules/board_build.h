// Turns a level record into the cells of a new attempt.
#pragma once

#include "board/game_state.h"
#include "catalogue/level_checks.h"

namespace zubbly {

class Random;

FrameId randomColour(const LevelRecord& level, Random& random);

// Draws the aliens' colours and the boss's slot.
BoardState buildCells(const LevelRecord& level, Random& random);

// Throws a LevelError that names the first cell that would still be empty once the new board has
// come to rest, whichever way its walks go.
void checkFirstSettle(const LevelRecord& level);

Progress startingProgress(const LevelRecord& level);

}  // namespace zubbly
