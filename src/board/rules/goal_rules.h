// What counts towards a level's goal, and when the goal is met.
#pragma once

#include <span>

#include "board/game_state.h"

namespace zubbly {

// One piece eaten, or one life taken from a fat alien.
struct EatenRecord {
  TileType type = TileType::ColourAlien;
  FrameId frameId = FrameId::Green;
};

// The one target that counts when the targets are ordered: the last that is unfinished, or null.
const LevelTarget* currentOrderedTarget(std::span<const LevelTarget> targets);

// Records that arrive together never spill over into the next ordered target.
void countTowardsTargets(std::span<LevelTarget> targets, bool ordered,
                         std::span<const EatenRecord> eaten);

// Adds a floor piece to the counters, or with a `sign` of -1 takes it off.
void countFloor(Progress& progress, FloorCode floor, bool iceBecomesPuddle, int sign = 1);

bool isGoalMet(const LevelRecord& level, const Progress& progress);

}  // namespace zubbly
