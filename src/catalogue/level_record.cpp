/*
 * Answers questions about cell codes: how many cells hold one, how many lives its piece starts
 * with and which piece it builds. Several codes can lead to one piece, so the damage of a shield
 * alien shows in its lives and not in its tile type.
 */
#include "catalogue/level_record.h"

#include <algorithm>

namespace zubbly {

int LevelRecord::count(CellCode code) const {
  return static_cast<int>(std::ranges::count(level, code));
}

// Cracked and broken shields start with hits already taken: with `sheildAlienAmount` at 3, the
// three shield codes give 3, 2 and 1.
int LevelRecord::livesOf(CellCode code) const {
  switch (code) {
    case CellCode::FatAlien:
    case CellCode::TutorialFatAlien:
    case CellCode::TutorialGhostAlien: return fatAlienAmount;
    case CellCode::ShieldAlien: return sheildAlienAmount;
    case CellCode::ShieldAlienCracked: return sheildAlienAmount - 1;
    case CellCode::ShieldAlienBroken: return sheildAlienAmount - 2;
    default: return 1;
  }
}

TileType tileTypeOf(CellCode code) {
  switch (code) {
    case CellCode::Crate: return TileType::Crate;
    case CellCode::FatAlien:
    case CellCode::TutorialFatAlien: return TileType::FatAlien;
    case CellCode::ShieldAlien:
    case CellCode::ShieldAlienCracked:
    case CellCode::ShieldAlienBroken: return TileType::ShieldAlien;
    case CellCode::BossSlot: return TileType::EmptyBossSlot;
    case CellCode::MiniMonster: return TileType::MiniMonster;
    case CellCode::Hole: return TileType::Hole;
    case CellCode::Hero: return TileType::Hero;
    case CellCode::CannibalAlien: return TileType::CannibalAlien;
    case CellCode::GhostAlien:
    case CellCode::TutorialGhostAlien: return TileType::GhostAlien;
    case CellCode::IceAlien: return TileType::IceAlien;
    // The tutorial's green and yellow codes land here, and so does `EmptyCell`, so an empty cell
    // can be told apart by its code but not by this result.
    default: return TileType::ColourAlien;
  }
}

}  // namespace zubbly
