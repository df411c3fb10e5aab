/*
 * Draws the board's static background in two groups: a square under each solid cell, and border
 * pieces in the cells that are not solid. The border is found by walking the grid and a ring one
 * cell wide round it, and asking borderFrame() about each quarter of each cell. A hole and the
 * outside count alike as not solid, so the same rules frame both.
 */
#include "board/backdrop.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/image.h"

namespace zubbly {
namespace {

// Each kind of border piece has four frames, in the order of Quadrant.
constexpr int firstInnerCorner = 3;
// The quadrant's number is added to these: an outer corner at BottomLeft, which is 3, is frame 10.
constexpr int firstOuterCorner = 7;
constexpr int firstSideEdge = 11;
constexpr int firstLevelEdge = 15;

// Scaled pictures would show hairlines where they only just meet.
constexpr float backingOverlap = 1;
constexpr float borderOverlap = 0.25f;

// Odd worlds take sheets 1 to 4 and even worlds 5 to 8, so world 4 gets sheet 6. A world outside 1
// to 8 falls back to sheet 1.
int tileSheetNumber(int world) {
  constexpr std::array byWorld{1, 5, 2, 6, 3, 7, 4, 8};
  return world >= 1 && world <= std::ssize(byWorld) ? byWorld[world - 1] : 1;
}

bool isSolid(const Grid<CellCode>& level, Cell cell) {
  // The bounds test must come first, because the border asks about cells outside the grid.
  return level.contains(cell) && level[cell] != CellCode::Hole;
}

// On whole units, where the tiles themselves may stand on halves.
Vec2 topLeftOf(const LevelRecord& level, Cell cell) {
  return {level.gridX - std::floor(level.gridW / 2) + level.tileW * static_cast<float>(cell.col),
          level.gridY - std::floor(level.gridH / 2) + level.tileH * static_cast<float>(cell.row)};
}

void drawBacking(Group& gridBacking, const LevelRecord& level, const SheetRef& sheet) {
  const Size size{level.tileW + backingOverlap, level.tileH + backingOverlap};
  for (const Cell cell : level.level.cells()) {
    if (!isSolid(level.level, cell)) continue;
    // Cell (0, 0) gets frame 2 and its neighbour (0, 1) frame 1, so squares that share a side
    // always differ.
    const int shade = (cell.row + cell.col) % 2 == 1 ? 1 : 2;
    gridBacking.addAt<FrameImage>(topLeftOf(level, cell), sheet, shade, size).anchor = {0, 0};
  }
}

void drawBorderCell(Group& gridBorder, const LevelRecord& level, const SheetRef& sheet, Cell cell) {
  // Rounded up to stay on whole units: a tile 55 wide puts the centre 28 from the left, not 27.5.
  // All four pieces go to this one point, so it is the frame that sets a quarter apart.
  const Vec2 centre =
      topLeftOf(level, cell) + Vec2{std::ceil(level.tileW / 2), std::ceil(level.tileH / 2)};
  const bool aboveBoard = cell.row < 0 && cell.col >= 0 && cell.col < level.level.cols();
  // Pieces grow only on screens with a scale suffix, and not in the row directly above the board.
  const bool widened = !aboveBoard && !gridBorder.engine().screen().scaleSuffix.empty();
  for (const Quadrant quadrant :
       {Quadrant::TopLeft, Quadrant::TopRight, Quadrant::BottomRight, Quadrant::BottomLeft}) {
    const auto frame = borderFrame(level.level, cell, quadrant);
    if (!frame) continue;
    auto& piece = gridBorder.addAt<FrameImage>(centre, sheet, *frame);
    if (widened) piece.width += borderOverlap;
  }
}

}  // namespace

std::optional<int> borderFrame(const Grid<CellCode>& level, Cell cell, Quadrant quadrant) {
  if (isSolid(level, cell)) return std::nullopt;
  // Must keep the order of Quadrant, whose value is the index here and the offset within each kind
  // of frame.
  constexpr std::array corners{step::upLeft, step::upRight, step::downRight, step::downLeft};
  const int turn = static_cast<int>(quadrant);
  const Cell corner = corners[turn];
  const bool beside = isSolid(level, cell + Cell{0, corner.col});
  const bool aboveOrBelow = isSolid(level, cell + Cell{corner.row, 0});
  // A hole of one cell inside the board has solid cells on every side, so its quarters get frames
  // 3 to 6.
  if (beside && aboveOrBelow) return firstInnerCorner + turn;
  if (beside) return firstSideEdge + turn;
  if (aboveOrBelow) return firstLevelEdge + turn;
  // The diagonal counts only when both sides are open; along a straight edge it is often solid
  // too. For cell (-1, -1) with a solid (0, 0), BottomRight gives 7 + 2 = 9.
  if (isSolid(level, cell + corner)) return firstOuterCorner + turn;
  return std::nullopt;
}

void drawBoardBackdrop(Group& layer, const LevelRecord& level, int world) {
  const SheetRef sheet = layer.engine().resources().sheet(
      fmt::format("images.game.tileSheet{}", tileSheetNumber(world)),
      SheetLoadMode::SuffixDescriptor);
  auto& gridBacking = layer.add<Group>();
  auto& gridBorder = layer.add<Group>();
  gridBacking.takesTouches = gridBorder.takesTouches = false;
  drawBacking(gridBacking, level, sheet);
  // Starts at -1 and includes rows(), so a board of 6 by 7 has 8 by 9 cells examined.
  for (int row = -1; row <= level.level.rows(); ++row) {
    for (int col = -1; col <= level.level.cols(); ++col) {
      drawBorderCell(gridBorder, level, sheet, {row, col});
    }
  }
}

}  // namespace zubbly
