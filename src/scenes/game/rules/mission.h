// What the mission panels say and show for a level.
#pragma once

#include <string>

#include "board/game_state.h"
#include "engine/millis.h"
#include "platform/geometry.h"

namespace zubbly {

// What there is to clean on the floor, now or later: an ice alien brings ice, and ice may melt.
enum class FloorKinds { OnlyIce, OnlyPuddles, Both };
FloorKinds floorKindsOf(const GameState& state);

// It has its own music and its own objective box. Against the clock, the clock comes first.
bool isBossFight(const LevelRecord& level);

struct MissionIcon {
  std::string image = "missionIcons_0001";
  Size size{100, 80};
};

// Positions are counted from the centre of the panel.
struct Mission {
  std::string text;
  float titleY = -42;
  float textY = 16;
  float textSize = 24;
  MissionIcon icon;
  Vec2 iconPosition{-110, -48};
  Millis hold = 2800;
};

// The panel that opens an attempt. On a tutorial level it bears the first message.
Mission missionAtStart(const GameState& state);
// The panel of a later tutorial step, counted from 1.
Mission tutorialMessage(const LevelRecord& level, int step, const MissionIcon& icon);
// The box of the pause panel, which describes the floor as it is now.
Mission missionWhenPaused(const GameState& state);

}  // namespace zubbly
