/*
 * Moves the board on by one frame: it refills columns, lets pieces fall and saves mini monsters
 * that have reached the bottom row. A piece changes cell in a single step and keeps an offset back
 * to where it was, which descend then shrinks frame by frame. step must be called again for as
 * long as it answers true.
 */
#include "board/gravity.h"

#include <algorithm>

#include "board/board_host.h"
#include "board/rules/board_build.h"
#include "board/rules/fall_rules.h"
#include "services/achievements.h"
#include "services/audio.h"

namespace zubbly {
namespace {

constexpr float fallSpeed = 8;  // units a frame

// Stops exactly at zero instead of passing it: an offset of 20 goes to 12, then 4, then 0.
float towardsZero(float offset) {
  return offset - std::clamp(offset, -fallSpeed, fallSpeed);
}

}  // namespace

bool Gravity::step() {
  walkBoard();
  // Looked at before the rescue, so the frame that saves a mini monster still answers true and the
  // gap it leaves is dealt with in the next one.
  const bool motion = seesMotion();
  rescueMinis();
  return motion;
}

// The direction decides which of two aliens takes a gap between them.
void Gravity::walkBoard() {
  walkBottomUp(play_.state.board, roll(play_.random, 50), [this](Tile& tile) { visit(tile); });
}

void Gravity::visit(Tile& tile) {
  BoardState& board = play_.state.board;
  // Refilling does not wait for a busy board; only the falling below does.
  if (startsRefill(board, tile)) refillColumn(tile.cell);

  if (play_.state.turn.boardBusy() || !canFall(board, tile)) return;
  // A piece finishes its way into one cell before it looks for the next gap.
  if (tile.isMoving()) return descend(tile);
  if (const auto gap = fallTarget(board, tile.cell)) moveInto(tile, board[*gap]);
}

// The new pieces start as one block just above the board.
void Gravity::refillColumn(Cell lowest) {
  const LevelRecord& level = play_.state.levelRecord;
  for (Cell cell = lowest; cell.row >= 0; --cell.row) {
    Tile& tile = play_.state.board[cell];
    if (isMiniDue()) {
      tile.become(TileType::MiniMonster, FrameId::Mini);
    } else {
      tile.become(TileType::ColourAlien, randomColour(level, play_.random));
    }
    // Every new piece gets the same offset, which keeps the block together. With row 2 as the
    // lowest, the offset is three tiles: row 2 starts at row -1 and row 0 at row -3.
    tile.offsetY = level.tileH * static_cast<float>(lowest.row + 1);
    play_.view.show(cell);
  }
}

// Asked again for each refilled cell, so minis just placed count too. With 10 to save, 8 saved and
// at most 3 on screen, only 2 are owed, and a new one comes only while fewer than 2 are on the
// board.
bool Gravity::isMiniDue() const {
  const GameState& state = play_.state;
  if (state.levelRecord.gameMode != GameMode::Rescue) return false;
  const GameModeParams& goal = state.levelRecord.gameModeParams;
  const int owed = goal.targetSaved - state.progress.minisSaved;
  return state.board.count(TileType::MiniMonster) < std::min(goal.maxOnScreen, owed);
}

// The piece changes cell at once and is drawn where it was.
void Gravity::moveInto(Tile& from, Tile& gap) {
  const LevelRecord& level = play_.state.levelRecord;
  gap.become(from.type, from.frameId);
  gap.offsetX = level.tileW * static_cast<float>(from.cell.col - gap.cell.col);
  gap.offsetY = level.tileH;
  from.vacate();
  play_.view.show(gap.cell);
  play_.view.show(from.cell);
}

void Gravity::descend(Tile& tile) {
  tile.offsetX = towardsZero(tile.offsetX);
  tile.offsetY = towardsZero(tile.offsetY);
  play_.view.place(tile.cell);
  // A slide to the side has two offsets, and the piece lands only when both are zero.
  if (tile.isMoving()) return;
  play_.view.play(tile.cell, "land");
  play_.audio.playSound("alienDrop", play_.scope.scheduler().now());
}

bool Gravity::seesMotion() const {
  const BoardState& board = play_.state.board;
  return std::ranges::any_of(board.boardTiles, [&](const Tile& tile) {
    // A mini on the bottom row counts as motion through its whole countdown, which keeps the
    // frames coming that bring it down to zero.
    const bool awaitsRescue =
        tile.holds(TileType::MiniMonster) && tile.cell.row == board.rows() - 1;
    const bool awaitsRefill = tile.cell.row == 0 && tile.isPopped &&
                              tile.type == TileType::ColourAlien && !board.isFrozen(tile.cell);
    return tile.isMoving() || awaitsRescue || awaitsRefill ||
           (canFall(board, tile) && hasGapBeneath(board, tile.cell));
  });
}

// At most one in a frame.
void Gravity::rescueMinis() {
  GameState& state = play_.state;
  for (Cell cell{state.board.rows() - 1, 0}; cell.col < state.board.cols(); ++cell.col) {
    Tile& mini = state.board[cell];
    if (!mini.holds(TileType::MiniMonster)) continue;
    // The first frame on the bottom row starts the countdown and later ones lower it. A delay of 3
    // runs 3, 2, 1, 0 and saves the mini on its fourth frame; a delay of 0 saves it at once.
    mini.dropDelay = mini.dropDelay ? *mini.dropDelay - 1 : state.levelRecord.dropDelay;
    if (*mini.dropDelay > 0) continue;

    mini.vacate();
    play_.view.show(cell);
    ++state.progress.minisSaved;
    play_.audio.playSound("miniSave");
    achievements_.iterateMiniSave();
    return host_.showObjectives();
  }
}

}  // namespace zubbly
