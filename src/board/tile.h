// What one cell of the board holds: a piece on the alien layer and, under it, the floor.
#pragma once

#include <optional>
#include <string_view>

#include "catalogue/level_record.h"

namespace zubbly {

// A family of animations. A plain alien's family is its colour, in the order of AlienColour.
enum class FrameId {
  Green,
  Yellow,
  Red,
  Purple,
  Pink,
  Hero,
  EmptyBossSlot,
  Crate,
  Fat,
  Sheild1,
  Sheild2,
  Sheild3,
  Boss1,
  Boss2,
  Boss3,
  Boss4,
  Boss5,
  Boss6,
  Mini,
  Canabal,
  Ghost,
  Ice,
};
inline constexpr int frameIdCount = static_cast<int>(FrameId::Ice) + 1;

// How the family is spelled in sequence names: "1", "9", "Sheild2".
std::string_view nameOf(FrameId frameId);

constexpr FrameId frameIdOf(AlienColour colour) {
  return FrameId{static_cast<int>(colour) - 1};
}

// Shield aliens and the boss look more battered the fewer lives they have.
FrameId frameIdByType(TileType type, int lives);

// While a tutorial runs, only lit tiles may join a path.
enum class TutorialLight { Dark, LitNextStep, Lit };

// A cell keeps its Tile for the whole attempt; pieces move by being copied from tile to tile.
struct Tile {
  Cell cell;
  TileType type = TileType::ColourAlien;
  FrameId frameId = FrameId::Green;
  int lives = 1;
  bool isPopped = false;  // the cell is empty

  // How far the piece is still drawn from its cell: to the right, and above.
  float offsetX = 0;
  float offsetY = 0;

  std::optional<int> dropDelay;  // frames until the mini monster here is rescued
  TutorialLight tutorial = TutorialLight::Dark;
  bool mustGet = false;
  bool didMove = false;            // takes part in a fat swap that is still running
  bool changedToMakeMove = false;  // used by a forced path
  int revision = 0;                // grows whenever the cell takes another piece

  bool holds(TileType piece) const { return type == piece && !isPopped; }
  bool isMoving() const { return offsetX != 0 || offsetY != 0; }
  bool isLit() const { return tutorial == TutorialLight::Lit; }

  // The piece starts at rest: only falling pieces ever work an offset off.
  void become(TileType piece, FrameId family, int pieceLives = 1);
  void vacate();
  void recolour(FrameId colour);
};

struct FloorTile {
  bool isIce = false;
  bool isPopped = true;  // nothing is left to clean

  FloorCode code() const {
    if (isPopped) return FloorCode::NoFloor;
    return isIce ? FloorCode::IceCube : FloorCode::Puddle;
  }
};

}  // namespace zubbly
