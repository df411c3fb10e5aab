/*
 * Plays small boards by touch and checks which drags become paths, what a finished path does to
 * the pieces and the score, and how a charged power widens it. Most tests draw a board, drag, look
 * at the path or its preview, lift, and compare the cells and the progress. Much of the outcome is
 * checked straight after the lift, because the state changes at once while the animations still
 * run; where an effect comes later, the test waits or settles first.
 */
#include "board/bare_board.h"
#include "engine/shape.h"

namespace zubbly {
namespace {

TEST(PathInput, ADragFollowsTheColourRule) {
  struct Case {
    const char* name;
    TestLevel level;
    Path drag;
    int length;
  };
  // Cells that a drag jumps over are filled in, so {0, 0} to {0, 3} makes a path of 4, and going
  // back to {0, 2} leaves 3. In "two back" the path of 4 is cut to 2. In "three back" the cell
  // lies three places before the end, so all 5 stay.
  const Case cases[] = {
      {"stops at another colour", {{"Hgggy"}}, alongRow(0, 5), 4},
      {"starts only on the hero", {{"Hgggg"}}, {{0, 1}, {0, 2}, {0, 3}}, 0},
      {"a fat alien keeps the colour", {{"HFgggFy"}}, alongRow(0, 7), 6},
      {"a ghost frees it", {{"HgggGyg"}}, alongRow(0, 7), 6},
      {"ice is a wall", {{"Hgggg"}, {"....*"}}, alongRow(0, 5), 4},
      {"a diagonal brushes nothing", {{"Hgg", "ggg"}}, {{0, 0}, {1, 1}, {0, 2}}, 3},
      {"one back", {{"Hgggg"}}, {{0, 0}, {0, 3}, {0, 2}}, 3},
      {"two back", {{"Hgg", "#gg"}}, {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {0, 1}}, 2},
      {"three back is too far", {{"Hgg", "#gg"}}, {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {0, 1}}, 5},
  };
  for (const auto& [name, level, drag, length] : cases) {
    BareBoard bare(level);
    bare.drag(drag);
    EXPECT_EQ(std::ssize(bare.state.turn.path), length) << name;
  }
}

TEST(PathInput, ARejectedPathChangesNothing) {
  // The first row offers only two aliens, and the others end the path on a ghost or a fat alien.
  for (const std::string row : {"Hgg###", "HggG##", "HgggF#", "HgggG#"}) {
    BareBoard bare({{row, "yyy###"}});
    bare.play(alongRow(0, 6));
    EXPECT_EQ(bare.progress.movesUsed, 0) << row;
    EXPECT_EQ(bare.cells.heroCell(), (Cell{0, 0})) << row;
    EXPECT_TRUE(bare.state.turn.path.empty()) << row;
  }
}

TEST(PathInput, ARejectedPathTakesBackThePowerLevelThatItPromised) {
  BareBoard bare({{"HgggggG"}});
  bare.drag(alongRow(0, 7));
  EXPECT_GT(bare.previewedLevel, 0);
  bare.lift();
  EXPECT_EQ(bare.previewedLevel, 0);
}

TEST(PathInput, APathWhoseTilesChangedUnderTheFingerIsRejected) {
  // The mini monster's rescue lets the column above it fall while the finger rests.
  BareBoard bare(TestLevel({"???g", "Hggg", "###M"}).withRescue(1, 1));
  bare.drag(alongRow(1, 4));
  ASSERT_EQ(bare.state.turn.path.size(), 4);
  // The lift has to wait for the first moving tile, since before the fall begins the path would
  // still be good.
  bare.game.waitUntil([&] { return bare.cells.isAnyTileMoving(); });
  bare.lift();
  EXPECT_EQ(bare.progress.score, 0);
  EXPECT_EQ(bare.cells.heroCell(), (Cell{1, 0}));
}

TEST(PathInput, ATutorialAdmitsOnlyLitTilesAndInsistsOnItsMustGets) {
  TestLevel level({"H!!!!g", "###222"});
  level.record.tutorial = true;
  BareBoard bare(level);

  // This takes three of the four must-gets, so it is refused.
  bare.play(alongRow(0, 4));
  EXPECT_EQ(bare.tutorialSteps, 0);
  // The drag runs on to the plain alien at the end, but that one is not lit, so the hero stops at
  // {0, 4}.
  bare.play(alongRow(0, 6));
  EXPECT_EQ(bare.tutorialSteps, 1);
  EXPECT_EQ(bare.cells.heroCell(), (Cell{0, 4}));
  EXPECT_FALSE((bare.cells[{0, 3}].isLit()));

  const Path yellow{{0, 4}, {1, 3}, {1, 4}, {1, 5}};
  // The yellow tiles are of one colour and next to each other, but are not lit until the next
  // call, so the first try must fail.
  bare.play(yellow);
  EXPECT_EQ(bare.tutorialSteps, 1);
  bare.board.lightNextTutorialTiles();
  bare.play(yellow);
  EXPECT_EQ(bare.tutorialSteps, 2);
}

TEST(Teleport, SwapsTheHeroWithAFreeAlienAndTakesNoDragMeanwhile) {
  BareBoard bare({{"Hggg", "Cyyy", "yyyr"}, {"....", "....", "*..."}});
  bare.settle();
  bare.state.power.teleportArmed = true;
  // While it is armed, a drag is only a tap where it ends.
  bare.play(alongRow(0, 4));
  EXPECT_EQ(bare.cells.heroCell(), (Cell{0, 3}));

  bare.state.power.teleportArmed = true;
  // The first tap hits a crate and the second an alien under ice. Neither can be swapped, so the
  // teleport stays armed for the third.
  bare.tap({1, 0});
  bare.tap({2, 0});
  EXPECT_TRUE(bare.state.power.teleportArmed);
  bare.tap({2, 3});
  // The drag starts where the hero stood before the swap, while the swap is still under way, and
  // must not be taken.
  bare.drag({{0, 3}, {0, 0}});
  bare.lift();
  bare.settle();

  EXPECT_EQ(bare.cells.cellsHolding(TileType::Hero), Path({{2, 3}}));
  EXPECT_EQ((bare.cells[{0, 3}].frameId), FrameId::Red);
  EXPECT_EQ(bare.progress.movesUsed, 0);
}

TEST(PathResolution, ScoresByThreesAndWalksTheHeroToTheEnd) {
  BareBoard bare({{"HgggGyy", "######y"}});
  bare.state.power.scoreMultiplier = 2;
  bare.drag({{0, 0}, {0, 6}, {1, 6}});
  const Millis lifted = bare.game.engine.now();
  bare.lift();
  // The path is worth 950, doubled by the multiplier.
  EXPECT_EQ(bare.progress.score, 1900);
  EXPECT_EQ(bare.progress.movesUsed, 1);
  EXPECT_EQ(bare.state.power.powerLevel, 2);
  EXPECT_EQ(bare.cells.heroCell(), (Cell{1, 6}));
  // The ghost lets the path through but is not eaten, so it keeps its cell.
  EXPECT_TRUE(bare.cells.holds({0, 4}, TileType::GhostAlien));

  bare.game.waitUntil([&] { return !bare.state.isInputLocked(); });
  // The walk takes 48 ms for each of the path's 8 cells, the hero's own included, so input is
  // locked for 384 ms.
  EXPECT_NEAR(bare.game.engine.now() - lifted, 8 * 48, frameTime);
}

TEST(PathResolution, BreaksCratesAndCracksShieldsBesideItOncePerPath) {
  BareBoard bare(
      TestLevel({"C#gg#", "HgSgz", "#CsgC", "##C#C"}).withTarget(TileType::ShieldAlien, 3));
  // The shield at {1, 2} touches three cells of this path but loses one life, from 3 to 2. The one
  // at {2, 2} goes from 2 to 1, and the one at {1, 4} had a single life and breaks, which gives
  // the target its 1.
  bare.drag({{1, 0}, {1, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}});
  bare.lift();
  bare.game.wait(400);

  // Crates beside the hero's own cell, or only corner to corner with the path, stay.
  EXPECT_EQ(bare.cells.cellsHolding(TileType::Crate), Path({{0, 0}, {3, 2}, {3, 4}}));
  EXPECT_EQ(bare.cells.cellsHolding(TileType::ShieldAlien), Path({{1, 2}, {2, 2}}));
  EXPECT_EQ((bare.cells[{1, 2}].frameId), FrameId::Sheild2);
  EXPECT_EQ((bare.cells[{2, 2}].lives), 1);
  EXPECT_EQ(bare.progress.targets[0].amount, 1);
}

TEST(PathResolution, AShieldRingsOnlyWhileItStands) {
  // The path cracks the shield beside its end, and the path's own row blast breaks it.
  for (const auto& [row, rings] : {std::pair("HgggS", 2), std::pair("Hgggs", 1)}) {
    BareBoard bare({{row}});
    bare.board.chargePower(1);
    bare.drag(alongRow(0, 4));
    bare.lift();
    bare.game.wait(500);
    EXPECT_EQ(bare.countSounds("shieldMetal"), rings) << row;
  }
}

TEST(PathResolution, AFatAlienLosesALifeForEachPlainAlien) {
  // The path holds four plain aliens and a ghost. With 12 lives the fat alien loses 4 and stays;
  // with 2 it loses only those 2, and the target counts no more than that.
  for (const auto& [lives, livesLost] : {std::pair(12, 4), std::pair(2, 2)}) {
    TestLevel level = TestLevel({"HgFggGg"}).withTarget(TileType::FatAlien, 99);
    level.record.fatAlienAmount = lives;
    BareBoard bare(level);
    bare.drag(alongRow(0, 7));
    // The preview counts the ghost too.
    EXPECT_TRUE(bare.game.sees("-5"));
    bare.lift();
    EXPECT_FALSE(bare.game.sees("-5"));
    EXPECT_EQ(bare.progress.targets[0].amount, livesLost);
    EXPECT_EQ(bare.cells.holds({0, 2}, TileType::FatAlien), lives > livesLost);
  }
}

TEST(PathResolution, AChargedPathMeltsIceIntoAPuddleThatTheNextOneCleans) {
  BareBoard bare({{"Hggg"}, {".~*."}});
  const auto floorLeft = [&] {
    return std::pair(bare.progress.iceCubesLeft, bare.progress.puddlesLeft);
  };
  // The ice cube counts as a puddle to come, so two puddles are left though only one is showing.
  EXPECT_EQ(floorLeft(), std::pair(1, 2));
  // With one kind of alien, those that fall in all match, so the second drag finds a path along
  // the row.
  bare.state.levelRecord.tileTypes = 1;
  bare.board.chargePower(1);
  bare.play(alongRow(0, 4));
  EXPECT_EQ(floorLeft(), std::pair(0, 1));
  EXPECT_EQ(bare.cells.floorAt({0, 2}), FloorCode::Puddle);

  // Going back over the row cleans the puddle that the ice left, which was the last, and so wins
  // the level.
  bare.play({{0, 3}, {0, 0}});
  EXPECT_THAT(bare.endings, testing::ElementsAre(true));
}

TEST(PowerAttack, HitsEachKindOfPieceInItsOwnWayAndSpendsTheCharge) {
  BareBoard bare({{"##y####", "##X####", "##F####", "CIgSGMg", "#gg####", "ggg####", "H######"}});
  bare.board.chargePower(2);
  // The path ends at {3, 2}, whose row and column hold the other pieces, so one blast across both
  // reaches them all.
  bare.drag({{6, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 2}});
  bare.lift();

  constexpr int path = 750;
  constexpr int blasted = 4 * 100 + 200;
  EXPECT_EQ(bare.progress.score, path + blasted);
  EXPECT_EQ(bare.state.power.powerLevel, 0);
  // The fat alien is not on the path, so its fall from 12 lives to 7 is the blast's doing.
  EXPECT_EQ((bare.cells[{2, 2}].lives), 7);
  EXPECT_EQ((bare.cells[{3, 3}].lives), 1) << "one life to the path beside it, one to the blast";
  for (const TileType gone : {TileType::Crate, TileType::IceAlien, TileType::CannibalAlien}) {
    EXPECT_EQ(bare.cells.count(gone), 0);
  }
  // The ghost and the mini monster stand in the blasted row and are still there afterwards.
  EXPECT_EQ(bare.cells.count(TileType::GhostAlien) + bare.cells.count(TileType::MiniMonster), 2);
  bare.game.wait(1000);
  EXPECT_EQ(bare.countSounds("comboUse"), 1);
}

// The cells under the shade squares that stand in the board, wherever they lie in it.
std::vector<Cell> shadedCells(const BareBoard& bare, const Group& group) {
  std::vector<Cell> cells;
  for (const auto& child : group.children()) {
    if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
      std::ranges::copy(shadedCells(bare, *inner), std::back_inserter(cells));
    } else if (dynamic_cast<const Rectangle*>(child.get())) {
      for (const Tile& tile : bare.cells.boardTiles) {
        if (bare.board.positionOf(tile.cell) == child->position()) cells.push_back(tile.cell);
      }
    }
  }
  return cells;
}

TEST(PowerAttack, ItsShadeCoversEveryCellItWouldBlastOnceAndNoHole) {
  BareBoard bare({{"Hg#?", "#gg?", "#???"}});
  bare.board.chargePower(3);
  bare.drag({{0, 0}, {0, 1}, {1, 1}});
  // From the end at {1, 1} the power reaches along the row, the column and both diagonals. {1, 0},
  // {0, 2} and {2, 0} would be covered as well, but are holes.
  EXPECT_THAT(shadedCells(bare, bare.board.boardGroup()),
              testing::UnorderedElementsAre(Cell{0, 1}, Cell{1, 1}, Cell{1, 2}, Cell{1, 3},
                                            Cell{2, 1}, Cell{0, 0}, Cell{2, 2}));
  bare.lift();
  EXPECT_THAT(shadedCells(bare, bare.board.boardGroup()), testing::IsEmpty());
}

TEST(PowerAttack, CleansTheFloorBeyondTheScreenButEatsNothingThere) {
  Picture rows(16, "g######");
  Picture floor(16, ".......");
  rows[0] = "H######";
  // One puddle lies at the foot of the hero's column and the other at the far end of that row, out
  // of the blast's reach.
  floor[15] = "~.....~";
  BareBoard bare({rows, floor});
  bare.settle();
  bare.board.chargePower(1);
  bare.drag({{0, 0}, {3, 0}});
  bare.lift();
  // Rows 0 to 9 are on the screen, so the aliens are eaten down to row 9, while the floor is
  // cleaned down to row 15.
  EXPECT_TRUE((bare.cells[{9, 0}].isPopped));
  EXPECT_FALSE((bare.cells[{10, 0}].isPopped));
  bare.settle();
  EXPECT_EQ(bare.progress.puddlesLeft, 1);
}

}  // namespace
}  // namespace zubbly
