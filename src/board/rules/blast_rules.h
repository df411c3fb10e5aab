// Which cells a power attack or a line combo reaches.
#pragma once

#include <vector>

#include "board/board_state.h"

namespace zubbly {

inline constexpr int blastPoints = 100;
inline constexpr int blastFatDamage = 5;

// Blasts spread from the last cell of the path.
struct BlastHit {
  Cell cell;
  bool diagonal = false;  // one of the four corners that only level 3 reaches
};

struct BlastLines {
  bool row = false;
  bool column = false;
};

// Level 1 follows the path's last straight step; higher levels take both lines.
BlastLines blastLines(const Path& path, int powerLevel);

// In firing order. Where both lines fire, the cell they cross in comes twice.
std::vector<BlastHit> powerAttackHits(const BoardState& board, const Path& path, int powerLevel);

// The column of `end`, then its row.
std::vector<BlastHit> lineComboHits(const BoardState& board, Cell end);

// The lives that the drag preview says the path would take from one fat alien.
int previewFatDamage(const Path& path, int powerLevel, Cell fatAlien);

}  // namespace zubbly
