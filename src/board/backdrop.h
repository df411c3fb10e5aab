// The chequered squares under the board and the border round it and its holes.
#pragma once

#include <optional>

#include "catalogue/level_record.h"

namespace zubbly {

class Group;

enum class Quadrant { TopLeft, TopRight, BottomRight, BottomLeft };

// The grid atlas frame for one quarter of a hole or of a cell just outside the board.
std::optional<int> borderFrame(const Grid<CellCode>& level, Cell cell, Quadrant quadrant);

void drawBoardBackdrop(Group& layer, const LevelRecord& level, int world);

}  // namespace zubbly
