// Paths that the game draws by itself.
#pragma once

#include "board/board_state.h"

namespace zubbly {

class Random;

// A walk from the hero over plain aliens of any colour. A step that cannot be taken is lost.
Path drawBonusPath(const BoardState& board, int steps, Random& random);

// Paints a chain of three aliens from the hero in `colour`. It marks the cells that it uses, also
// in attempts that fail, and never uses a marked one.
bool layForcedPath(BoardState& board, FrameId colour, Random& random);

}  // namespace zubbly
