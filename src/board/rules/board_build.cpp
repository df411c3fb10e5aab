/*
 * Builds a new attempt's board and progress from a level record. Each cell code becomes a tile,
 * boss slots are gathered on the way, and one of them gets the boss once all cells are in place.
 * `checkFirstSettle` builds a board the same way and lets it fall, to reject a level that would
 * keep gaps.
 */
#include "board/rules/board_build.h"

#include <fmt/core.h>

#include "board/rules/fall_rules.h"
#include "board/rules/goal_rules.h"
#include "engine/random.h"

namespace zubbly {
namespace {

void applyTutorialCode(Tile& tile, CellCode code) {
  tile.mustGet = code == CellCode::TutorialGreenMustGet || code == CellCode::TutorialYellowMustGet;
  switch (code) {
    case CellCode::TutorialGreen:
    // The green codes fall through to share the light of the fat and ghost aliens, which keep
    // their own frame.
    case CellCode::TutorialGreenMustGet: tile.frameId = FrameId::Green; [[fallthrough]];
    case CellCode::TutorialFatAlien:
    case CellCode::TutorialGhostAlien: tile.tutorial = TutorialLight::Lit; break;
    case CellCode::TutorialYellow:
    case CellCode::TutorialYellowMustGet:
    case CellCode::TutorialYellowB:
      tile.frameId = FrameId::Yellow;
      tile.tutorial = TutorialLight::LitNextStep;
      break;
    default: break;
  }
}

void addTile(BoardState& board, const LevelRecord& level, Cell cell, Random& random) {
  const CellCode code = level.level[cell];
  const TileType type = tileTypeOf(code);
  const int lives = level.livesOf(code);
  Tile& tile = board[cell];
  tile.cell = cell;
  tile.become(type, frameIdByType(type, lives), lives);
  // Only this code draws from `random`, so the number of draws depends on the level's layout.
  if (code == CellCode::ColourAlien) tile.frameId = randomColour(level, random);
  if (code == CellCode::EmptyCell) tile.vacate();
  // Comes after `become`, because it replaces the frame that was set there.
  applyTutorialCode(tile, code);
  if (type == TileType::EmptyBossSlot) board.bossSlots.push_back(cell);
}

void addFloorTile(BoardState& board, Cell cell, FloorCode code) {
  board.floorTiles[cell] = {.isIce = code == FloorCode::IceCube,
                            .isPopped = code == FloorCode::NoFloor};
}

}  // namespace

FrameId randomColour(const LevelRecord& level, Random& random) {
  // Colours are numbered from 1, so a level with 4 tile types draws from 1 to 4.
  return frameIdOf(AlienColour{random.between(1, level.tileTypes)});
}

BoardState buildCells(const LevelRecord& level, Random& random) {
  BoardState board{.boardTiles = {level.level.rows(), level.level.cols()},
                   .floorTiles = {level.puddles.rows(), level.puddles.cols()}};
  for (const Cell cell : level.level.cells()) {
    addTile(board, level, cell, random);
    // A level may have no puddle grid, and the floor grid is then empty too.
    if (!level.puddles.empty()) addFloorTile(board, cell, level.puddles[cell]);
  }
  if (!board.bossSlots.empty()) {
    board[random.pick(board.bossSlots)].become(TileType::Boss, FrameId::Boss1,
                                               level.bossAlienAmount);
  }
  return board;
}

void checkFirstSettle(const LevelRecord& level) {
  // A fixed seed makes the check give the same result for a level each time.
  Random random(1);
  const BoardState board = buildCells(level, random);
  for (const bool fromLeft : {true, false}) {
    // `gapsAtRest` works on its own copy, so the second walk starts from the same unsettled board
    // as the first.
    const std::vector<Cell> gaps = gapsAtRest(board, fromLeft);
    if (gaps.empty()) continue;
    throw LevelError(
        fmt::format("every cell fills as the board first settles; row {}, column {} stays empty",
                    gaps.front().row + 1, gaps.front().col + 1));
  }
}

Progress startingProgress(const LevelRecord& level) {
  Progress progress{.timeLeft = static_cast<Millis>(level.levelTime),
                    .targets = level.gameModeParams.targets};
  // The floor is counted into the progress cell by cell, on top of the level's own targets.
  for (const FloorCode floor : level.puddles) {
    countFloor(progress, floor, level.gameModeParams.iceBecomesPuddle);
  }
  return progress;
}

}  // namespace zubbly
