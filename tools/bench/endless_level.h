// A board to measure on, and a way to keep it busy.
#pragma once

#include "board/board.h"
#include "board/rules/move_search.h"
#include "catalogue/level_loader.h"
#include "engine/engine.h"

namespace zubbly {

inline constexpr int rowsOnScreen = 9;

// Seven columns full of aliens, with a goal and a number of moves that are never reached.
inline LevelRecord endlessLevel(const Screen& screen, int rows) {
  LevelRecord level{.tileTypes = 4,
                    .levelScores = {2'000'000'000, 2'000'000'001, 2'000'000'002},
                    .turnsAllowed = 2'000'000'000,
                    .vScrollingLevel = rows > rowsOnScreen,
                    .comboThreshold = {5, 8, 11, 16},
                    .level = {rows, 7}};
  std::ranges::fill(level.level, CellCode::ColourAlien);
  level.level[{rows / 2, 3}] = CellCode::Hero;
  placeBoard(level, screen.width, screen.height);
  return level;
}

inline void drawAnyPath(const Board& board, Input& input) {
  const Path path = findMove(board.state().board, 0);
  input.press(board.screenPositionOf(path.front()));
  for (const Cell cell : path) input.drag(board.screenPositionOf(cell));
  input.release(board.screenPositionOf(path.back()));
}

}  // namespace zubbly
