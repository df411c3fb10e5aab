// What has to stay true of the levels in assets/levels, beyond what the loader refuses.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "board/rules/board_build.h"
#include "catalogue/level_loader.h"

namespace zubbly {
namespace {

const std::map<int, int> levelsInWorld{{1, 30}, {2, 20}, {3, 30}, {4, 20},
                                       {5, 30}, {6, 20}, {8, 20}};

void forEachLevel(const std::function<void(const std::string& name, const LevelRecord&)>& check) {
  for (const auto& [world, count] : levelsInWorld) {
    for (int level = 1; level <= count; ++level) {
      const std::string name = fmt::format("world {} level {}", world, level);
      SCOPED_TRACE(name);
      check(name, loadLevelRecord(ZUBBLY_RESOURCES, world, level, 320, 568));
    }
  }
}

std::string describe(Cell cell) {
  return fmt::format("row {}, column {}", cell.row + 1, cell.col + 1);
}

// Whether an alien can ever fall through the cell: these three never leave theirs.
bool isOpen(const LevelRecord& record, Cell cell) {
  const CellCode* code = record.level.find(cell);
  return code && *code != CellCode::Hole && *code != CellCode::BossSlot &&
         *code != CellCode::GhostAlien;
}

bool isOpenAbove(const LevelRecord& record, Cell cell) {
  return isOpen(record, cell + step::upLeft) || isOpen(record, cell + step::up) ||
         isOpen(record, cell + step::upRight);
}

bool isOpenBelow(const LevelRecord& record, Cell cell) {
  return isOpen(record, cell + step::downLeft) || isOpen(record, cell + step::down) ||
         isOpen(record, cell + step::downRight);
}

// The cells that give a board its shape: its holes, or the crates of a plain rectangle.
struct Outline {
  std::string level;
  CellCode mark;
  Grid<CellCode> board;

  bool isMarked(Cell cell) const { return board[cell] == mark; }
};

Outline outlineOf(const std::string& level, const LevelRecord& record) {
  return {level, record.holds(CellCode::Hole) ? CellCode::Hole : CellCode::Crate, record.level};
}

// The cells that tell two outlines of one size apart, the second also seen in a mirror.
int differencesBetween(const Outline& a, const Outline& b) {
  int straight = 0;
  int mirrored = 0;
  for (const Cell cell : a.board.cells()) {
    straight += a.isMarked(cell) != b.isMarked(cell);
    mirrored += a.isMarked(cell) != b.isMarked({cell.row, b.board.cols() - 1 - cell.col});
  }
  return std::min(straight, mirrored);
}

// The numbers that a text about this level has reason to name.
std::set<int> figuresOf(const LevelRecord& record) {
  constexpr int shortestPath = 3;
  std::set<int> figures;
  if (record.gameMode == GameMode::Points) figures.insert(record.levelScores[0]);
  if (record.gameMode == GameMode::Rescue) figures.insert(record.gameModeParams.targetSaved);
  for (const LevelTarget& target : record.gameModeParams.targets) {
    figures.insert(target.tile == TileType::Boss ? record.bossAlienAmount : target.target);
  }
  if (record.levelTime > 0) figures.insert(record.levelTime / 1000);
  if (record.holds(CellCode::ShieldAlien)) figures.insert(record.sheildAlienAmount);
  if (record.tutorial) figures.insert({shortestPath, record.comboThreshold[0]});
  return figures;
}

TEST(ShippedLevels, EachWorldEndsAtItsLastLevel) {
  for (const auto& [world, count] : levelsInWorld) {
    EXPECT_THROW(loadLevelRecord(ZUBBLY_RESOURCES, world, count + 1, 320, 568), LevelError);
  }
}

// Two boards that differ in a cell or two, or only by their floors, are one board twice.
TEST(ShippedLevels, NoTwoBoardsLookAlike) {
  constexpr int fewestDifferences = 3;
  std::vector<Outline> outlines;
  forEachLevel([&](const std::string& name, const LevelRecord& record) {
    Outline outline = outlineOf(name, record);
    for (const Outline& other : outlines) {
      if (other.mark != outline.mark || other.board.rows() != outline.board.rows() ||
          other.board.cols() != outline.board.cols()) {
        continue;
      }
      EXPECT_GE(differencesBetween(outline, other), fewestDifferences) << "like " << other.level;
    }
    outlines.push_back(std::move(outline));
  });
}

TEST(ShippedLevels, TextsNameTheLevelsOwnNumbers) {
  const std::regex number("[0-9]+");
  forEachLevel([&](const std::string&, const LevelRecord& record) {
    std::string texts = record.specialObjective;
    for (const std::string& message : record.tutorialMessages) texts += "\n" + message;
    for (std::sregex_iterator found(texts.begin(), texts.end(), number), end; found != end;
         ++found) {
      EXPECT_THAT(figuresOf(record), testing::Contains(std::stoi(found->str()))) << texts;
    }
  });
}

TEST(ShippedLevels, AliensRefillEveryCellButNeverABossSlot) {
  forEachLevel([](const std::string&, const LevelRecord& record) {
    // A boss with one slot never leaves it empty.
    const bool bossJumps = record.count(CellCode::BossSlot) > 1;
    for (const Cell cell : record.level.cells()) {
      if (isOpen(record, cell)) {
        EXPECT_TRUE(cell.row == 0 || isOpenAbove(record, cell)) << describe(cell);
      } else if (bossJumps && record.level[cell] == CellCode::BossSlot) {
        // A refill on its way down from the top row would take the slot over too.
        const bool isOverARefill = cell.row == 0 && isOpen(record, cell + step::down);
        EXPECT_FALSE(isOpenAbove(record, cell) || isOverARefill) << describe(cell);
      }
    }
  });
}

TEST(ShippedLevels, NoCellIsLeftEmptyAsTheBoardFirstSettles) {
  forEachLevel([](const std::string&, const LevelRecord& record) {
    try {
      checkFirstSettle(record);
    } catch (const LevelError& error) {
      ADD_FAILURE() << error.what();
    }
  });
}

TEST(ShippedLevels, MiniMonstersReachTheBottomRowFromEveryCell) {
  forEachLevel([](const std::string&, const LevelRecord& record) {
    if (record.gameMode != GameMode::Rescue) return;
    for (const Cell cell : record.level.cells()) {
      if (!isOpen(record, cell) || cell.row == record.level.rows() - 1) continue;
      EXPECT_TRUE(isOpenBelow(record, cell)) << describe(cell);
    }
  });
}

// Worlds 1 to 4, and world 5 without its levels 3 to 9 and 27 to 30, are the set that the game
// first shipped with. Mending one of their boards must keep how many boards hold each piece.
TEST(ShippedLevels, TheFirstSetKeepsHowManyBoardsHoldEachPiece) {
  // By cell code, as the level files write them.
  const std::map<int, int> boardsHolding{
      {1, 67}, {2, 71}, {3, 14}, {4, 5},  {5, 11}, {6, 27}, {7, 109}, {8, 66}, {9, 119}, {12, 29},
      {13, 9}, {14, 7}, {20, 1}, {21, 1}, {22, 7}, {23, 1}, {24, 2},  {30, 1}, {31, 0}};
  std::map<int, int> seen;
  std::map<FloorCode, int> floor;
  int boards = 0;
  for (int world = 1; world <= 5; ++world) {
    for (int level = 1; level <= levelsInWorld.at(world); ++level) {
      if (world == 5 && (level < 10 ? level >= 3 : level >= 27)) continue;
      const LevelRecord record = loadLevelRecord(ZUBBLY_RESOURCES, world, level, 320, 568);
      ++boards;
      for (const auto& [code, count] : boardsHolding) {
        seen[code] += record.holds(CellCode{code}) ? 1 : 0;
      }
      for (const FloorCode code : record.puddles) ++floor[code];
    }
  }
  EXPECT_EQ(boards, 119);
  EXPECT_EQ(seen, boardsHolding);
  EXPECT_EQ(floor[FloorCode::Puddle], 45);
  EXPECT_EQ(floor[FloorCode::IceCube], 187);
}

}  // namespace
}  // namespace zubbly
