/*
 * Works out which cells a blast reaches and what a path would cost a fat alien, without changing
 * the board. `blastLines` picks the row, the column or both, and the attack and the damage preview
 * share its answer.
 */
#include "board/rules/blast_rules.h"

#include <algorithm>

namespace zubbly {
namespace {

// Walks back from the end, skipping diagonal strides. If the last stride is diagonal and the one
// before it went straight up, the answer is true. A path without a straight stride gives false,
// and so blasts its row.
bool endsVertically(const Path& path) {
  for (auto index = path.size(); index > 1; --index) {
    const Cell stride = path[index - 1] - path[index - 2];
    if (stride.row == 0) return false;
    if (stride.col == 0) return true;
  }
  return false;
}

// One call for both lines mixes their hits in the order of `boardTiles`; `lineComboHits` calls
// twice to keep the column ahead of the row.
void addLines(const BoardState& board, Cell end, BlastLines lines, std::vector<BlastHit>& hits) {
  for (const Tile& tile : board.boardTiles) {
    if (lines.row && tile.cell.row == end.row) hits.push_back({tile.cell});
    if (lines.column && tile.cell.col == end.col) hits.push_back({tile.cell});
  }
}

}  // namespace

BlastLines blastLines(const Path& path, int powerLevel) {
  if (powerLevel == 0 || path.empty()) return {};
  if (powerLevel > 1) return {.row = true, .column = true};
  const bool vertical = endsVertically(path);
  return {.row = !vertical, .column = vertical};
}

std::vector<BlastHit> powerAttackHits(const BoardState& board, const Path& path, int powerLevel) {
  std::vector<BlastHit> hits;
  if (powerLevel == 0 || path.empty()) return hits;
  addLines(board, path.back(), blastLines(path, powerLevel), hits);
  if (powerLevel < maxPowerLevel) return hits;
  for (const Cell corner : {step::upLeft, step::downLeft, step::upRight, step::downRight}) {
    // Corners off the board find no tile.
    const Tile* tile = board.boardTiles.find(path.back() + corner);
    if (tile && tile->type != TileType::Hole) hits.push_back({tile->cell, /*diagonal=*/true});
  }
  return hits;
}

std::vector<BlastHit> lineComboHits(const BoardState& board, Cell end) {
  std::vector<BlastHit> hits;
  addLines(board, end, {.column = true}, hits);
  addLines(board, end, {.row = true}, hits);
  return hits;
}

int previewFatDamage(const Path& path, int powerLevel, Cell fatAlien) {
  const BlastLines lines = blastLines(path, powerLevel);
  const bool blasted = (lines.row && fatAlien.row == path.back().row) ||
                       (lines.column && fatAlien.col == path.back().col);
  // A path of 7 cells across the alien does 5 damage, and a blast that also reaches it makes 10.
  const bool crossed = std::ranges::find(path, fatAlien) != path.end();
  // The hero and the fat alien itself do no damage.
  return (blasted ? blastFatDamage : 0) + (crossed ? static_cast<int>(path.size()) - 2 : 0);
}

}  // namespace zubbly
