// The level being played, as plain data: for the driver, the playtester and the tests.
#pragma once

#include <optional>

#include "board/tile.h"
#include "platform/geometry.h"

namespace zubbly {

class Engine;

struct TileSnapshot {
  TileType type = TileType::Hole;
  FrameId frameId = FrameId::Green;
  int lives = 0;
  bool isPopped = false;
  FloorCode floor = FloorCode::NoFloor;
  bool lit = false;
  Vec2 position;  // of the cell's centre, on the screen
};

struct GameSnapshot {
  int score = 0;
  int movesUsed = 0;
  int turnsAllowed = 0;
  int powerLevel = 0;
  bool levelOver = false;
  bool tutorialActive = false;
  bool ready = false;  // at rest, and a drag would be taken
  Grid<TileSnapshot> tiles;
};

// Nothing outside the game scene.
std::optional<GameSnapshot> takeGameSnapshot(Engine& engine);

}  // namespace zubbly
