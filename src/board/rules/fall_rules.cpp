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

bool startsRefill(const BoardState& board, const Tile& tile) {
  return tile.isPopped && tile.type == TileType::ColourAlien && isOpenToTheTop(board, tile.cell);
}

// Each piece moves as soon as it can: where it takes longer on the board, only the walk's
// direction decides between two pieces that could take the same gap.
std::vector<Cell> gapsAtRest(BoardState board, bool fromLeft) {
  for (bool moved = true; moved;) {
    moved = false;
    walkBottomUp(board, fromLeft, [&](Tile& tile) {
      if (startsRefill(board, tile)) {
        for (Cell cell = tile.cell; cell.row >= 0; --cell.row) {
          board[cell].become(TileType::ColourAlien, FrameId::Green);
        }
      } else if (const auto gap =
                     canFall(board, tile) ? fallTarget(board, tile.cell) : std::nullopt) {
        board[*gap].become(tile.type, tile.frameId);
        tile.vacate();
      } else {
        return;
      }
      moved = true;
    });
  }
  std::vector<Cell> gaps;
  for (const Tile& tile : board.boardTiles) {
    if (tile.isPopped && tile.type == TileType::ColourAlien) gaps.push_back(tile.cell);
  }
  return gaps;
}

}  // namespace zubbly
