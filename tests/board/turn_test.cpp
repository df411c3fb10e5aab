/*
 * Follows the course of a turn on a whole board: the drag and lift, the walk, the falls, the
 * search for a next move, and then a win, a loss or a reshuffle. A test moves time on by hand, so
 * it can look at the board in the middle of a fall or a walk, or settle it first and look at the
 * rest. Several pictures have a row of holes on top to shut out new aliens, so that what is left
 * after a move is known.
 */
#include "board/bare_board.h"
#include "board/rules/move_search.h"

namespace zubbly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int framesUntil(BareBoard& bare, const std::function<bool()>& condition) {
  int frames = 0;
  // The condition is tested before the first step, so 0 means it held at once. After 1000 frames
  // the loop gives up, which makes the caller's comparison fail instead of hanging the test.
  for (; !condition() && frames < 1000; ++frames) bare.game.step();
  return frames;
}

TEST(Falling, AnOpenColumnIsRefilledAsOneBlockAndAClosedOneFromTheSide) {
  BareBoard bare({{"Hggg_#C", "####_#_", "####_##"}});
  // The board's first frame ran when it was built.
  EXPECT_EQ((bare.cells[{0, 4}].offsetY), 135 - 8);
  // Three missing cells of 45 make the 135 that the block starts above its place. At 8 a frame it
  // needs 17 frames, 135 / 8 rounded up, and one of them has already run.
  EXPECT_EQ(framesUntil(bare, [&] { return !bare.cells.isAnyTileMoving(); }), 16);
  EXPECT_EQ(bare.countSounds("alienDrop"), 1);
  bare.settle();
  EXPECT_TRUE((bare.cells[{1, 6}].isPopped));

  BareBoard slide({{"Hggg?C", "#####_"}});
  slide.settle();
  EXPECT_EQ(slide.cells.count(TileType::ColourAlien), 5);
}

TEST(Falling, ABoardWithAnEmptiedCellUnderIceStillComesToRest) {
  BareBoard bare({{"????", "Hggg"}, {"....", "*..."}});
  // The hero leaves {1, 0}, which is under ice, so nothing may fall in, and a board that waited
  // for every gap to fill would never rest.
  bare.play(alongRow(1, 4));
  EXPECT_TRUE((bare.cells[{1, 0}].isPopped));
}

TEST(Rescue, MinisLeaveOneAFrameAfterTheirWaitAndAreReplacedWhileOwed) {
  BareBoard bare(TestLevel({"Hggg#??", "#####MM"}).withRescue(3, 2));
  EXPECT_EQ(framesUntil(bare, [&] { return bare.progress.minisSaved == 1; }), 40);
  EXPECT_EQ(framesUntil(bare, [&] { return bare.progress.minisSaved == 2; }), 1);
  bare.settle();
  EXPECT_EQ(bare.cells.count(TileType::MiniMonster), 1);
}

TEST(Rescue, TheCellThatAMiniHasLeftDoesNotCountAsAnother) {
  // The first mini drops out of a cell that nothing can refill, and the second is due behind it.
  BareBoard bare(TestLevel({"###C##_", "Hg#M###", "gg#_###", "###C###"}).withRescue(2, 2));
  bare.settle();
  // One mini rests at {2, 3} and the next has come in at {0, 6}. Had the empty {1, 3} counted as a
  // mini, two would seem to be in play and the second would not be dealt.
  EXPECT_EQ(bare.cells.cellsHolding(TileType::MiniMonster), Path({{0, 6}, {2, 3}}));
}

TEST(EndOfTurn, RunningOutOfMovesLosesAndAContinueBuysFourMore) {
  TestLevel level({"Hggg", "????"});
  level.record.turnsAllowed = 1;
  BareBoard bare(level);
  bare.play(alongRow(0, 4));
  bare.game.wait(1000);
  EXPECT_THAT(bare.endings, ElementsAre(false));

  bare.board.continueLevel();
  EXPECT_EQ(bare.state.movesLeft(), 4);
  bare.settle();
  EXPECT_TRUE(bare.board.isReady());
  EXPECT_TRUE(hasPossibleMove(bare.cells, 0));
}

TEST(EndOfTurn, NoMoveCanBeSlippedInWhileTheLastOneIsStillSettling) {
  TestLevel level = TestLevel({"Hgggyyy", "#M#####"}).withRescue(2, 1);
  level.record.turnsAllowed = 1;
  level.record.dropDelay = 200;
  BareBoard bare(level);
  bare.drag(alongRow(0, 4));
  bare.lift();
  bare.game.wait(1000);
  bare.drag({{0, 3}, {0, 6}});
  // The path is there to be played, so the unchanged score below shows that the lift refused it
  // and not that the drag missed.
  ASSERT_EQ(bare.state.turn.path.size(), 4);
  bare.lift();
  EXPECT_EQ(bare.progress.score, 300);
}

TEST(EndOfTurn, ALastMoveWinsByEffectsThatLandAfterTheWalk) {
  // Nothing falls on these boards, so they are at rest before the blast has reached the far end.
  TestLevel puddle({"#######", "g######", "gg#####", "H######"},
                   {".......", ".......", "......~", "......."});
  TestLevel boss = TestLevel({"#######", "g######", "gg####B", "H######"});
  boss.withTarget(TileType::Boss, 1).record.bossAlienAmount = 1;
  for (TestLevel* level : {&puddle, &boss}) {
    level->record.turnsAllowed = 1;
    BareBoard bare(*level);
    bare.board.chargePower(2);
    // The hero ends at {2, 1}, and a level 2 blast covers his whole row, so it reaches the puddle
    // or the boss at {2, 6}.
    bare.play({{3, 0}, {2, 0}, {1, 0}, {2, 1}});
    EXPECT_THAT(bare.endings, ElementsAre(true));
  }
}

TEST(Bonus, SpendsTheMovesLeftThreeAtATimeBeforeTheWinIsReported) {
  // A bonus blast costs three moves and a remainder buys none: 7 pays for two and loses one, and 2
  // pays for none. Each case plays one move first, hence the extra turn allowed.
  for (const auto& [movesLeft, combos] : {std::pair(7, 2), {6, 2}, {2, 0}, {0, 0}}) {
    TestLevel level({"????", "????", "Hggg"});
    level.record.levelScores[0] = 300;
    level.record.turnsAllowed = movesLeft + 1;
    BareBoard bare(level);
    bare.drag(alongRow(2, 4));
    bare.lift();
    bare.game.waitUntil([&] { return bare.state.turn.levelOver; });
    bare.game.wait(2900);
    EXPECT_EQ(bare.endings.empty(), movesLeft > 0);
    EXPECT_EQ(bare.progress.score, 300);

    bare.settle();
    EXPECT_THAT(bare.endings, ElementsAre(true));
    EXPECT_EQ(bare.state.movesLeft(), 0);
    EXPECT_EQ(bare.progress.movesLeftAtBonus, movesLeft);
    EXPECT_EQ(bare.countSounds("comboUse"), combos);
  }
}

TEST(Bonus, BlastsScoreTripleEvenForAHeroWhoCannotMove) {
  TestLevel level({"#####", "Hggg#", "#####", "###y#"});
  level.record.levelScores[0] = 300;
  level.record.turnsAllowed = 4;
  BareBoard bare(level);
  bare.play(alongRow(1, 4));
  // Three greens give 300. The 3 moves left buy one blast down column 3, where the yellow alien
  // counts 100 times three.
  EXPECT_EQ(bare.progress.score, 300 + 300);
}

TEST(LevelClock, CountsTimeInPlaceOfMovesAndStandsStillInAPause) {
  TestLevel level({"Hggg", "????"});
  level.record.levelTime = 10'000;
  BareBoard bare(level);
  bare.board.setPaused(true);
  bare.game.wait(20'000);
  bare.board.setPaused(false);
  const Millis resumed = bare.game.engine.now();
  bare.play(alongRow(0, 4));
  EXPECT_EQ(bare.progress.movesUsed, 0);

  bare.game.waitUntil([&] { return !bare.endings.empty(); });
  EXPECT_NEAR(bare.game.engine.now() - resumed, 10'000, 1);
  bare.game.wait(1000);
  EXPECT_THAT(bare.endings, ElementsAre(false));
  bare.board.continueLevel();
  EXPECT_EQ(bare.state.secondsLeft(), 21);
}

TEST(Restart, NothingOfTheOldAttemptReachesTheNewBoard) {
  BareBoard bare({{"Hggg?", "?????"}, {".~~.*", "....."}});
  bare.board.chargePower(3);
  bare.drag(alongRow(0, 4));
  bare.lift();
  bare.board.restartLevel();
  bare.state.overlay.playSuspended = false;
  bare.game.takeEvents("sound");
  bare.game.wait(1500);

  EXPECT_THAT(bare.game.takeEvents("sound"), IsEmpty());
  EXPECT_TRUE(bare.board.isReady());
  EXPECT_EQ(bare.cells.heroCell(), (Cell{0, 0}));
  EXPECT_EQ(std::tuple(bare.progress.score, bare.progress.puddlesLeft, bare.progress.iceCubesLeft),
            std::tuple(0, 3, 1));
}

TEST(Camera, PansToTheBottomAndBackAndThenCentresTheHero) {
  Picture rows(21, "???????");
  rows[10] = "Hggg???";
  BareBoard bare{TestLevel(rows)};
  const auto heroY = [&] { return bare.board.screenPositionOf({10, 0}).y; };
  const float top = heroY();
  bare.game.wait(150 * frameTime);
  const float bottomEdge = bare.board.screenPositionOf({20, 0}).y + 22.5f;
  EXPECT_NEAR(bottomEdge, 568 - bare.state.levelRecord.paddingY, 1);
  bare.game.wait(149 * frameTime);
  EXPECT_NEAR(heroY(), top, 1);

  bare.game.step();
  bare.settle();
  EXPECT_NEAR(heroY(), 568 / 2, 1);
}

TEST(Reshuffle, IsSilentBeforeTheFirstMoveAndAnnouncedAfterIt) {
  BareBoard unplayed({{"Hgyr"}});
  unplayed.state.turn.settlePending = true;
  unplayed.game.step();
  EXPECT_TRUE(hasPossibleMove(unplayed.cells, 0));
  EXPECT_EQ(unplayed.noMovesBanners, 0);

  // The holes keep new aliens out, so after the first move two yellows, a red and a ghost are
  // left, and the second path runs over all four of them.
  BareBoard played({{"########", "HgggyGry"}});
  played.play(alongRow(1, 4));
  EXPECT_EQ(played.noMovesBanners, 1);
  played.play({{1, 3}, {1, 7}});
  EXPECT_EQ(played.progress.movesUsed, 2);
}

TEST(Reshuffle, EndsTheLevelWhenNoMoveCanBeMade) {
  BareBoard bare({{"######", "Hggg#?"}});
  bare.play(alongRow(1, 4));
  EXPECT_EQ(bare.noMovesBanners, 1);
  EXPECT_THAT(bare.endings, ElementsAre(false));
}

// Whichever end of the row the hero stands at, the only way to three aliens passes the ghost.
TEST(Reshuffle, MayPassAGhostThatTheLastReshuffleUsed) {
  BareBoard bare({{"HGggg"}});
  bare.play(alongRow(0, 5));
  bare.play({{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}});
  EXPECT_EQ(bare.noMovesBanners, 2);
  EXPECT_THAT(bare.endings, IsEmpty());
}

TEST(Reshuffle, IsNotLostToABannerOrToAFingerOnTheHero) {
  BareBoard bare({{"#######", "Hgggyry"}});
  bare.drag(alongRow(1, 4));
  bare.lift();
  bare.state.overlay.powerupBannerShowing = true;
  bare.game.wait(2000);
  bare.drag({{1, 3}});
  EXPECT_EQ(bare.noMovesBanners, 0);

  bare.state.overlay.powerupBannerShowing = false;
  bare.settle();
  EXPECT_EQ(bare.noMovesBanners, 1);
  EXPECT_TRUE(hasPossibleMove(bare.cells, 0));
}

TEST(Megamind, PaintsADiamondAndIsFollowedByAMoveSearch) {
  // Only green is dealt, so the cast is green and takes the one move away.
  TestLevel level({"Hyyy", "###r", "rr##"});
  level.record.tileTypes = 1;
  BareBoard bare(level);
  // A count above 0 is needed for the banner checked below, as a reshuffle before the first move
  // is silent.
  bare.progress.movesUsed = 1;
  bare.board.castMegamind();
  bare.game.wait(900);
  // The diamond reaches two steps from the hero, counted along rows and columns, so {0, 3} keeps
  // its yellow and {2, 1} its red. Only two greens can then be joined, which leaves no move.
  Path green = bare.cells.cellsHolding(TileType::ColourAlien);
  std::erase_if(green, [&](Cell cell) { return bare.cells[cell].frameId != FrameId::Green; });
  EXPECT_EQ(green, Path({{0, 1}, {0, 2}, {2, 0}}));

  bare.settle();
  EXPECT_EQ(bare.noMovesBanners, 1);
}

TEST(ColourRefresh, WaitsForTheFingerAndThenCatchesUp) {
  TestLevel level({"Hyyy"});
  level.record.tileTypes = 1;
  level.record.colourRefresh = 3000;
  BareBoard bare(level);
  bare.drag(alongRow(0, 2));
  // The refresh falls due at 3000 while the finger is down, so the yellow alien must outlast it. A
  // path over one alien plays no move, and the held refresh follows within 600 of the lift.
  bare.game.wait(4000);
  EXPECT_EQ((bare.cells[{0, 3}].frameId), FrameId::Yellow);
  bare.lift();
  bare.game.wait(600);
  EXPECT_EQ((bare.cells[{0, 3}].frameId), FrameId::Green);
}

TEST(ColourRefresh, LeavesAMoveOnceTheBoardHasRunOutOfThem) {
  TestLevel level({"Hgyr"});
  level.record.tileTypes = 5;
  level.record.colourRefresh = 3000;
  BareBoard bare(level);
  bare.state.turn.settlePending = true;
  bare.settle();
  // The timer takes up the new routine when a rejected path starts it again.
  bare.drag(alongRow(0, 2));
  bare.game.wait(4000);
  bare.lift();
  for (int refresh = 0; refresh < 5; ++refresh) {
    // The waits keep step with the refresh period of 3000, so the loop looks at the board about
    // once a refresh; the first has 700 more to cover the new start of the timer.
    bare.game.wait(refresh == 0 ? 3700 : 3000);
    EXPECT_TRUE(hasPossibleMove(bare.cells, 0));
  }
}

}  // namespace
}  // namespace zubbly
