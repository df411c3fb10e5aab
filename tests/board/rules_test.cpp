/*
 * Tries the board's rules one function at a time on small boards drawn as text, with one character
 * for a cell and, where needed, a second picture for the floor. No turn is played: the picture
 * becomes tiles through cellsOf, or a level record that is handed on directly, and the answer is
 * compared with one worked out by hand. Cells are given as row and column, counted from zero.
 */
#include "board/backdrop.h"
#include "board/bare_board.h"
#include "board/rules/blast_rules.h"
#include "board/rules/board_build.h"
#include "board/rules/fall_rules.h"
#include "board/rules/goal_rules.h"
#include "board/rules/move_search.h"

namespace zubbly {
namespace {

TEST(BoardBuild, EachCodeBuildsItsPieceWithItsLives) {
  using enum TileType;
  using enum TutorialLight;
  using FrameId::Fat, FrameId::Ghost, FrameId::Sheild1, FrameId::Sheild2, FrameId::Sheild3,
      FrameId::Yellow;
  struct Case {
    char code;
    TileType type;
    int lives;
    std::optional<FrameId> frameId;
    bool isPopped;
    TutorialLight light;
  };
  // The level gives shields 3 lives, and fat aliens and the tutorial's ghost 12.
  const Case cases[] = {
      {'S', ShieldAlien, 3, Sheild1, false, Dark},
      {'s', ShieldAlien, 2, Sheild2, false, Dark},
      {'z', ShieldAlien, 1, Sheild3, false, Dark},
      {'f', FatAlien, 12, Fat, false, Lit},
      {'o', GhostAlien, 12, Ghost, false, Lit},
      {'2', ColourAlien, 1, Yellow, false, LitNextStep},
      {'_', ColourAlien, 1, {}, true, Dark},
      {'#', Hole, 1, {}, false, Dark},
  };
  for (const auto& [code, type, lives, frameId, isPopped, light] : cases) {
    const Tile tile = cellsOf({{std::string("H") + code}})[{0, 1}];
    EXPECT_EQ(std::tuple(tile.type, tile.lives, tile.isPopped, tile.tutorial),
              std::tuple(type, lives, isPopped, light))
        << code;
    EXPECT_EQ(frameId.value_or(tile.frameId), tile.frameId) << code;
  }
}

TEST(BoardBuild, PutsTheBossOnOneSlotDrawnFairly) {
  TestLevel level = TestLevel({"BHB"}).withTarget(TileType::Boss, 1);
  std::array<int, 2> chosen{};
  // With 200 seeds each slot should get about 100 bosses. The spread of such a count is about 7,
  // so the limit of 70 leaves room for chance, yet fails a draw that strongly favours one slot.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Random random(seed);
    const BoardState board = buildCells(level.record, random);
    ASSERT_EQ(board.cellsHolding(TileType::Boss).size(), 1);
    const Tile& boss = board[board.cellsHolding(TileType::Boss)[0]];
    EXPECT_EQ(std::tuple(boss.lives, boss.frameId), std::tuple(2, FrameId::Boss1));
    const Tile& other = board[{0, 2 - boss.cell.col}];
    EXPECT_TRUE(other.type == TileType::EmptyBossSlot && other.isPopped);
    ++chosen[boss.cell.col / 2];
  }
  EXPECT_GT(chosen[0], 70);
  EXPECT_GT(chosen[1], 70);
}

TEST(BoardBuild, CountsTheFloorAndIceThatWillMelt) {
  // Two puddles and three ice cubes: melting makes 2 + 3 = 5 puddles to clear, and without it the
  // count is 2. The cubes stay 3 either way.
  TestLevel level({"H????"}, {"~*~**"});
  for (const auto& [melts, puddles] : {std::pair(true, 5), std::pair(false, 2)}) {
    level.record.gameModeParams.iceBecomesPuddle = melts;
    const Progress progress = startingProgress(level.record);
    EXPECT_EQ(std::pair(progress.iceCubesLeft, progress.puddlesLeft), std::pair(3, puddles));
  }
}

TEST(FallRules, AnAlienDropsStraightOrSlidesPastWhatCannotFall) {
  struct Case {
    const char* name;
    TestLevel level;
    std::optional<Cell> target;
  };
  // The alien asked about is the one at {0, 1}. In ggC over _C_ the crate below blocks it, and the
  // gap on the left belongs to the alien straight above that gap, so it waits although the right
  // is free. With that neighbour frozen, it may take the gap itself.
  const Case cases[] = {
      {"straight down first", {{"CgC", "___"}}, Cell{1, 1}},
      {"left before right", {{"CgC", "_C_"}}, Cell{1, 0}},
      {"right", {{"Cg#", "CC_"}}, Cell{1, 2}},
      {"yields on the left and does not try the right", {{"ggC", "_C_"}}, {}},
      {"yields to a mini monster", {{"CgM", "CC_"}}, {}},
      {"passes a frozen alien", {{"ggC", "_CC"}, {"*..", "..."}}, Cell{1, 0}},
      {"never enters a frozen cell", {{"CgC", "C_C"}, {"...", ".*."}}, {}},
      {"passes a frozen mini monster", {{"MgC", "_CC"}, {"*..", "..."}}, Cell{1, 0}},
  };
  for (const auto& [name, level, target] : cases) {
    EXPECT_EQ(fallTarget(cellsOf(level), {0, 1}), target) << name;
  }
}

TEST(FallRules, AtRestOnlyTheGapsThatNothingCanReachAreLeft) {
  struct Case {
    const char* name;
    Picture picture;
    std::vector<Cell> fromLeft;
    std::vector<Cell> fromRight;
  };
  // In the third picture the gap is at {2, 1}. Filled from the left, the alien of {1, 0} slides in
  // and leaves a gap under a crate and beside a hole, which nothing can reach. Filled from the
  // right, the alien of {1, 2} slides in and its open column refills.
  const Case cases[] = {
      {"an alien slides in under a crate and its column refills", {"?C?", "?_?"}, {}, {}},
      {"nothing passes the hero and the crates beside it", {"CHC", "?_?"}, {{1, 1}}, {{1, 1}}},
      {"the gap moves up to where nothing follows, or is taken from an open column",
       {"C#?", "?C?", "?_C"},
       {{1, 0}},
       {}},
  };
  for (const auto& [name, picture, fromLeft, fromRight] : cases) {
    const BoardState board = cellsOf({picture});
    EXPECT_EQ(gapsAtRest(board, true), fromLeft) << name;
    EXPECT_EQ(gapsAtRest(board, false), fromRight) << name;
  }
}

TEST(BoardBuild, RefusesABoardThatLeavesACellEmptyOnceAtRest) {
  EXPECT_NO_THROW(checkFirstSettle(TestLevel({"?C?H", "?_??"}).record));
  const std::pair<Picture, const char*> refused[] = {
      {{"CHC", "?_?"}, "row 2, column 2 stays empty"},
      {{"C#H", "?C?", "?_C"}, "row 2, column 1 stays empty"},
  };
  for (const auto& [picture, cell] : refused) {
    EXPECT_THAT([&] { checkFirstSettle(TestLevel(picture).record); },
                testing::ThrowsMessage<LevelError>(testing::HasSubstr(cell)));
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
  // Both paths end on a diagonal step, yet level 1 blasts a row for the first and a column for the
  // second, which also holds a step straight down. Level 2 adds the other line and level 3 the
  // diagonal neighbours. The hole at {3, 3} is left out as a diagonal but kept in a straight line.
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

  // A frozen fat alien stands in the way as a frozen plain alien does.
  for (const TestLevel& level : {TestLevel({"Hggg"}, {"..*."}), TestLevel({"HFggg"}, {".*..."})}) {
    const BoardState frozen = cellsOf(level);
    EXPECT_FALSE(hasPossibleMove(frozen, 0)) << level.picture[0];
    EXPECT_TRUE(hasPossibleMove(frozen, 1)) << level.picture[0];
  }
}

TEST(GoalRules, OrderedTargetsAreMetFromTheLastAndNeverOverfilled) {
  std::vector<LevelTarget> targets{{.frame = AlienColour::Green, .target = 2},
                                   {.frame = AlienColour::Red, .target = 1}};
  const EatenRecord red{TileType::ColourAlien, FrameId::Red};
  const EatenRecord green{TileType::ColourAlien, FrameId::Green};
  const std::array eaten{red, red, green};

  // The first red fills the last target and the second red is surplus. The green one in this batch
  // does not count; the same batch given again adds it, as the red target is full by then.
  countTowardsTargets(targets, /*ordered=*/true, eaten);
  EXPECT_EQ(std::pair(targets[0].amount, targets[1].amount), std::pair(0, 1));
  countTowardsTargets(targets, /*ordered=*/true, eaten);
  EXPECT_EQ(std::pair(targets[0].amount, targets[1].amount), std::pair(1, 1));
}

TEST(Backdrop, TheBorderRunsRoundTheBoardAndItsHoles) {
  const Grid<CellCode> level = TestLevel({"?#??", "????", "?##?", "????"}).record.level;
  // The border is drawn in holes and in the ring of cells outside the board, hence the rows of -1.
  // The filled cell {1, 1} has holes above and below it and still gets no frame in any quadrant,
  // which the table writes as 0.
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
