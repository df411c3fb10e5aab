#include "board/rules/fall_rules.h"

namespace zubbly {
namespace {

// An empty cell under ice is no gap: a piece that entered it could never land.
bool isGap(const BoardState& board, Cell cell) {
  return board.boardTiles.contains(cell) && board[cell].isPopped && !board.isFrozen(cell);
}

}  // namespace

std::optional<Cell> fallTarget(const BoardState& board, Cell from) {
  if (isGap(board, from + step::down)) return from + step::down;
  for (const Cell side : {step::left, step::right}) {
    const Cell gap = from + side + step::down;
    if (!isGap(board, gap)) continue;
    // The piece straight above a gap has the right of way.
    if (canFall(board, board[from + side])) break;
    return gap;
  }
  return std::nullopt;
}

bool hasGapBeneath(const BoardState& board, Cell cell) {
  return isGap(board, cell + step::down) || isGap(board, cell + step::downLeft) ||
         isGap(board, cell + step::downRight);
}

bool isOpenToTheTop(const BoardState& board, Cell cell) {
  for (; cell.row >= 0; --cell.row) {
    if (!isGap(board, cell)) return false;
  }
  return true;
}

}  // namespace zubbly
