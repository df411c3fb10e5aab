// One level as plain data: its board, its goal, its moves and its texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/grid.h"

namespace zubbly {

enum class GameMode { Points = 1, Targets = 2, Rescue = 3, IceAndPuddles = 6 };

// A level with n `tileTypes` plays the first n colours.
enum class AlienColour { Green = 1, Yellow, Red, Purple, Pink };
inline constexpr int alienColourCount = 5;

// What a level file puts in a cell.
enum class CellCode {
  ColourAlien = 1,
  Crate = 2,
  FatAlien = 3,
  ShieldAlien = 4,
  BossSlot = 5,
  MiniMonster = 6,
  Hole = 7,
  EmptyCell = 8,
  Hero = 9,
  ShieldAlienCracked = 10,
  ShieldAlienBroken = 11,
  CannibalAlien = 12,
  GhostAlien = 13,
  IceAlien = 14,
  TutorialGreen = 20,
  TutorialYellow = 21,
  TutorialGreenMustGet = 22,
  TutorialYellowMustGet = 23,
  TutorialYellowB = 24,
  TutorialFatAlien = 30,
  TutorialGhostAlien = 31,
};

// What a cell holds during play.
enum class TileType {
  EmptyBossSlot = 0,
  ColourAlien = 1,
  Crate = 2,
  FatAlien = 3,
  ShieldAlien = 4,
  Boss = 5,
  MiniMonster = 6,
  Hole = 7,
  Hero = 9,
  CannibalAlien = 12,
  GhostAlien = 13,
  IceAlien = 14,
};

enum class FloorCode { NoFloor = 0, Puddle = 1, IceCube = 2 };

// The free item of a tutorial. A power-up's number is also the power level that comes with it.
enum class TutorialGift { None = 0, Megamind = 1, DoublePoints = 2, Teleport = 3, Orb };

struct LevelTarget {
  TileType tile = TileType::ColourAlien;
  AlienColour frame = AlienColour::Green;  // read only when `tile` is a plain alien
  int amount = 0;
  int target = 0;
  std::string name;
};

inline constexpr int maxTargets = 5;

struct GameModeParams {
  // Targets
  std::vector<LevelTarget> targets;
  bool ordered = false;  // met one after another, from the end of the list
  // Rescue
  int targetSaved = 0;
  int maxOnScreen = 0;
  // IceAndPuddles
  bool iceBecomesPuddle = false;
};

inline constexpr int maxPowerLevel = 3;
// Plain aliens in a path that earn power levels 1 to 3; the fourth only closes the power bar.
using ComboThresholds = std::array<int, maxPowerLevel + 1>;

// A taller board scrolls.
inline constexpr int maxFlatRows = 9;

// Lengths are content units and times milliseconds.
struct LevelRecord {
  float tileW = 45;
  float tileH = 45;
  float gridY = 0;  // the board's centre on the screen
  float gridX = 0;
  float gridW = 320;
  float gridH = 405;
  int tileTypes = 3;
  int colourRefresh = 0;  // period of the recolouring of every alien; 0 is off
  std::array<int, 3> levelScores{};
  int turnsAllowed = 20;
  bool vScrollingLevel = false;
  bool hScrollingLevel = false;
  float paddingY = 0;
  ComboThresholds comboThreshold{};
  int levelTime = 0;  // 0 is untimed
  int fatAlienAmount = 0;
  int sheildAlienAmount = 0;
  int bossAlienAmount = 0;
  int dropDelay = 0;  // frames a mini monster waits on the bottom row
  std::string specialObjective;
  std::optional<float> specialObjectiveOffset;
  std::string specialImage;
  std::optional<std::array<float, 2>> specialImageWH;
  std::optional<int> specialDelay;
  bool tutorial = false;
  bool tutorialHideGrid = false;
  TutorialGift tutorialPowerup = TutorialGift::None;
  std::vector<std::string> tutorialMessages;
  GameMode gameMode = GameMode::Points;
  GameModeParams gameModeParams;
  Grid<CellCode> level;
  Grid<FloorCode> puddles;  // empty when the level has no floor layer

  int count(CellCode code) const;
  bool holds(CellCode code) const { return count(code) > 0; }

  // The lives that a piece built from this code starts with.
  int livesOf(CellCode code) const;
};

// The piece that a code builds. Every boss slot starts empty; the board then picks one for the
// boss.
TileType tileTypeOf(CellCode code);

}  // namespace zubbly
