// The world's scenery behind the board.
#pragma once

namespace zubbly {

class Group;
struct LevelRecord;

void drawBackground(Group& layer, const LevelRecord& level, int world);

}  // namespace zubbly
