#include "board/backdrop.h"
#include "board/bare_board.h"
#include "board/rules/blast_rules.h"
#include "board/rules/fall_rules.h"
#include "board/rules/goal_rules.h"
#include "board/rules/move_search.h"

namespace zubbly {
namespace {

TEST(FallRules, AnAlienDropsStraightOrSlidesPastWhatCannotFall) {
  struct Case {
    const char* name;
    TestLevel level;
    std::optional<Cell> target;
  };
  const Case cases[] = {
      {"straight down first", {{"CgC", "___"}}, Cell{1, 1}},
      {"left before right", {{"CgC", "_C_"}}, Cell{1, 0}},
      {"right", {{"Cg#", "CC_"}}, Cell{1, 2}},
      {"yields on the left and does not try the right", {{"ggC", "_C_"}}, {}},
      {"yields to a mini monster", {{"CgM", "CC_"}}, {}},
      {"passes a frozen alien", {{"ggC", "_CC"}, {"*..", "..."}}, Cell{1, 0}},
      {"never enters a frozen cell", {{"CgC", "C_C"}, {"...", ".*."}}, {}},
  };
  for (const auto& [name, level, target] : cases) {
    EXPECT_EQ(fallTarget(cellsOf(level), {0, 1}), target) << name;
  }
}

TEST(BlastRules, ReachGrowsWithThePowerLevel) {
  const BoardState board = cellsOf({{"H???", "????", "????", "???#"}});
  const auto reach = [&](const Path& path, int level) {
    Picture picture(4, "....");
    for (const auto [cell, diagonal] : powerAttackHits(board, path, level)) {
      picture[cell.row][cell.col] = diagonal ? 'd' : 'x';
    }
    return picture;
  };
  const Path diagonal{{0, 0}, {1, 1}, {2, 2}};
  const Path downThenDiagonal{{0, 0}, {1, 0}, {2, 1}, {3, 0}};

  EXPECT_EQ(reach(diagonal, 1), Picture({"....", "....", "xxxx", "...."}));
  EXPECT_EQ(reach(downThenDiagonal, 1), Picture({"x...", "x...", "x...", "x..."}));
  EXPECT_EQ(reach(diagonal, 2), Picture({"..x.", "..x.", "xxxx", "..x."}));
  EXPECT_EQ(reach(diagonal, 3), Picture({"..x.", ".dxd", "xxxx", ".dx."}));
  EXPECT_EQ(reach(downThenDiagonal, 3), Picture({"x...", "x...", "xd..", "xxxx"}));
}

TEST(MoveSearch, NeedsThreeAliensOfOneColourInReach) {
  EXPECT_TRUE(hasPossibleMove(cellsOf({{"HggFg"}}), 0));
  EXPECT_TRUE(hasPossibleMove(cellsOf({{"Hyy", "g##", "gg#"}}), 0));
  EXPECT_FALSE(hasPossibleMove(cellsOf({{"Hggyg"}}), 0));
  EXPECT_FALSE(hasPossibleMove(cellsOf({{"HggGg"}}), 0));

  const BoardState frozen = cellsOf({{"Hggg"}, {"..*."}});
  EXPECT_FALSE(hasPossibleMove(frozen, 0));
  EXPECT_TRUE(hasPossibleMove(frozen, 1));
}

TEST(GoalRules, OrderedTargetsAreMetFromTheLastAndNeverOverfilled) {
  std::vector<LevelTarget> targets{{.frame = AlienColour::Green, .target = 2},
                                   {.frame = AlienColour::Red, .target = 1}};
  const EatenRecord red{TileType::ColourAlien, FrameId::Red};
  const EatenRecord green{TileType::ColourAlien, FrameId::Green};
  const std::array eaten{red, red, green};

  countTowardsTargets(targets, /*ordered=*/true, eaten);
  EXPECT_EQ(std::pair(targets[0].amount, targets[1].amount), std::pair(0, 1));
  countTowardsTargets(targets, /*ordered=*/true, eaten);
  EXPECT_EQ(std::pair(targets[0].amount, targets[1].amount), std::pair(1, 1));
}

TEST(Backdrop, TheBorderRunsRoundTheBoardAndItsHoles) {
  const Grid<CellCode> level = TestLevel({"?#??", "????", "?##?", "????"}).record.level;
  const std::pair<Cell, std::array<int, 4>> cases[] = {
      {{-1, -1}, {0, 0, 9, 0}}, {{-1, 1}, {0, 0, 9, 10}}, {{0, 1}, {11, 12, 5, 6}},
      {{2, 1}, {3, 16, 17, 6}}, {{2, 2}, {15, 4, 5, 18}}, {{1, 1}, {0, 0, 0, 0}},
  };
  for (const auto& [cell, frames] : cases) {
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
      EXPECT_EQ(borderFrame(level, cell, Quadrant{quadrant}).value_or(0), frames[quadrant]) << cell;
    }
  }
}

}  // namespace
}  // namespace zubbly
