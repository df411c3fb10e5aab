// The top right of the HUD, which shows what is left of the level's goal. One kind for each mode.
#pragma once

#include "engine/group.h"

namespace zubbly {

struct GameState;
struct HudAtlas;

// Its origin is at the left edge of the screen, level with the middle of its boxes.
class Objectives : public Group {
 public:
  Objectives(Engine& engine, const GameState& state) : Group(engine), state_(state) {}

  virtual void updateObjectives() = 0;
  virtual void showBossHealth(int /*percent*/) {}

 protected:
  const GameState& state_;
};

// Laid out for a freshly built board.
Objectives& addObjectives(Group& parent, float y, const HudAtlas& atlas, const GameState& state);

}  // namespace zubbly
