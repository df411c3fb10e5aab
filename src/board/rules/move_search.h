// Whether the player still has a move.
#pragma once

#include "board/board_state.h"

namespace zubbly {

// The first path found that would be accepted, or an empty one. Ghosts are not tried.
Path findMove(const BoardState& board, int powerLevel);

// A board that is still changing gets the benefit of the doubt.
bool hasPossibleMove(const BoardState& board, int powerLevel);

}  // namespace zubbly
