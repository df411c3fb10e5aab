// A board without a HUD, laid out by a picture in text and played by touches.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/board.h"
#include "support/test_game.h"

namespace zubbly {

// One string a row:
//   H hero      g y r   aliens of a colour   ? any alien   _ empty   # hole    C crate
//   F fat       S s z   shields of 3, 2, 1   B boss slot   M mini    G ghost   X cannibal
//   I ice alien
// and for a tutorial:
//   1 lit green   2 yellow, lit next   ! lit must-get green   f lit fat   o lit ghost
using Picture = std::vector<std::string>;

struct TestLevel {
  // A Points level whose goal is out of reach. `floor` shows puddles as ~ and ice cubes as *, and
  // makes it an IceAndPuddles level.
  TestLevel(Picture picture, const Picture& floor = {});

  TestLevel& withTarget(TileType tile, int count);
  TestLevel& withRescue(int targetSaved, int maxOnScreen);
  // Gives the picture's aliens their colours, which a level record cannot.
  void paint(BoardState& board) const;

  Picture picture;
  LevelRecord record;
};

BoardState cellsOf(const TestLevel& level);

class BareBoard : public BoardHost {
 public:
  // Starts with play under way, but before its first frame.
  explicit BareBoard(const TestLevel& level, std::uint64_t seed = 1);

  TestDevice device;
  TestGame game;
  Board board;
  GameState& state = board.state();
  BoardState& cells = state.board;
  Progress& progress = state.progress;

  std::vector<bool> endings;
  std::vector<int> bossHealths;
  int noMovesBanners = 0;
  int tutorialSteps = 0;
  int previewedLevel = 0;

  // A new attempt at the same picture, with play under way again.
  void restart(const TestLevel& level);
  // Puts a finger on the first cell and moves it over the others.
  void drag(const Path& path);
  void lift();
  void tap(Cell cell) { game.tap(board.screenPositionOf(cell)); }
  // Waits for the board, drags, lifts, and waits for it again.
  void play(const Path& path);
  // Runs until the board takes a drag or the level has ended; fails the test if it never does.
  void settle();
  int countSounds(std::string_view name);

 private:
  void endLevel(bool won) override { endings.push_back(won); }
  void showBossHealth(int percent) override { bossHealths.push_back(percent); }
  void previewPowerBar(int level) override { previewedLevel = level; }
  void showNoMovesBanner(std::function<void()> onGone) override;
  void advanceTutorial() override { ++tutorialSteps; }

  Vec2 finger_;
};

// The first `length` cells of a row, from the left.
Path alongRow(int row, int length);

inline std::ostream& operator<<(std::ostream& out, Cell cell) {
  return out << '(' << cell.row << ", " << cell.col << ')';
}

}  // namespace zubbly
