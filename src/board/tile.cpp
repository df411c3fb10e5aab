/*
 * Changes what a tile holds and finds the look and the sequence name that belong to a piece. Every
 * change of piece goes through become, which clears what the previous piece left behind and raises
 * the revision; vacate builds on it. Recolouring keeps the piece and changes only its look.
 */
#include "board/tile.h"

#include <algorithm>
#include <array>

namespace zubbly {
namespace {

// The last look of a range shows `livesAtLast` lives and each earlier one a life more.
FrameId lookByLives(FrameId first, FrameId last, int livesAtLast, int lives) {
  // With 1 life at the last look, a shield alien with 3 lives gets Sheild1 and with 1 life
  // Sheild3. The boss reaches Boss6 at 0 lives and Boss1 at 5; more lives are clamped to Boss1.
  const int look = static_cast<int>(last) - (lives - livesAtLast);
  return std::clamp(FrameId{look}, first, last);
}

}  // namespace

std::string_view nameOf(FrameId frameId) {
  // Indexed by the value of FrameId, so the order must match the enum. An entry too few would
  // still compile and leave the last name empty.
  static constexpr std::array<std::string_view, frameIdCount> names{
      "1",     "2",       "3",       "4",       "5",     "9",     "12",    "Crate",
      "Fat",   "Sheild1", "Sheild2", "Sheild3", "Boss1", "Boss2", "Boss3", "Boss4",
      "Boss5", "Boss6",   "Mini",    "Canabal", "Ghost", "Ice"};
  return names[static_cast<int>(frameId)];
}

FrameId frameIdByType(TileType type, int lives) {
  switch (type) {
    case TileType::EmptyBossSlot: return FrameId::EmptyBossSlot;
    case TileType::Crate: return FrameId::Crate;
    case TileType::FatAlien: return FrameId::Fat;
    case TileType::ShieldAlien: return lookByLives(FrameId::Sheild1, FrameId::Sheild3, 1, lives);
    case TileType::Boss: return lookByLives(FrameId::Boss1, FrameId::Boss6, 0, lives);
    case TileType::MiniMonster: return FrameId::Mini;
    case TileType::Hero: return FrameId::Hero;
    case TileType::CannibalAlien: return FrameId::Canabal;
    case TileType::GhostAlien: return FrameId::Ghost;
    case TileType::IceAlien: return FrameId::Ice;
    case TileType::ColourAlien:
    case TileType::Hole: break;
  }
  // The type does not tell a plain alien's colour, so the caller has to set that itself.
  return FrameId::Green;
}

void Tile::become(TileType piece, FrameId family, int pieceLives) {
  type = piece;
  frameId = family;
  lives = pieceLives;
  // An empty slot counts as popped, so holds is false for it and code that looks for one compares
  // the type.
  isPopped = piece == TileType::EmptyBossSlot;
  offsetX = offsetY = 0;
  dropDelay.reset();
  ++revision;
}

void Tile::vacate() {
  become(TileType::ColourAlien, FrameId::Green);
  // Must follow become, which clears the flag for a plain alien.
  isPopped = true;
}

void Tile::recolour(FrameId colour) {
  frameId = colour;
  ++revision;
}

}  // namespace zubbly
