/*
 * Plays whole moves on boards with special pieces and reads the result from the tiles, the
 * progress counts, the sounds and the endings. Since the pieces choose at random, several tests
 * restart one board many times, check the fixed rules after each move and add up what happened.
 * The sums are then held against loose limits, so that a piece which never acts fails as surely as
 * one that breaks a rule.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "board/bare_board.h"

namespace zubbly {
namespace {

using testing::ElementsAre;

// These pieces act by chance, so a test plays its move again and again on one run of dice.
template <typename Check>
void repeatMove(BareBoard& bare, const TestLevel& level, int times, const Path& path, Check check) {
  for (int time = 0; time < times; ++time) {
    bare.restart(level);
    bare.play(path);
    check();
  }
}

TEST(Cannibals, EachOneBesideTheHeroBitesOnceAndABiteCanEndTheLevel) {
  // The path takes the hero from column 0 to column 3, where the cannibals at {0, 3} and {2, 4}
  // touch him and the one at {0, 5} does not. One move and two bites make up the 3 turns allowed.
  TestLevel level({"###X#X#", "Hggg###", "####X##"});
  level.record.turnsAllowed = 3;
  BareBoard bare(level);
  bare.game.wait(1000);
  EXPECT_EQ(bare.progress.movesUsed, 0);
  bare.play(alongRow(1, 4));
  bare.game.wait(200);
  EXPECT_EQ(bare.progress.movesUsed, 3);
  EXPECT_TRUE(bare.game.sees("-1 Munch"));
  EXPECT_THAT(bare.endings, ElementsAre(false));
}

TEST(Cannibals, RoamOverFreeAliensOnlyAndScoreNothing) {
  // The crate at {3, 0} and the iced alien at {4, 1} are beside the cannibal but closed to it, so
  // it must stay in row 3 and out of column 0. The yellow row leaves the hero a next move.
  const TestLevel level({"Hggg###", "yyyy###", "#######", "CX??###", "#?#####"},
                        {".......", ".......", ".......", ".......", ".*....."});
  BareBoard bare(level);
  std::set<int> columns;
  repeatMove(bare, level, 60, alongRow(0, 4), [&] {
    const Path cannibals = bare.cells.cellsHolding(TileType::CannibalAlien);
    ASSERT_EQ(cannibals.size(), 1);
    EXPECT_EQ(cannibals[0].row, 3);
    columns.insert(cannibals[0].col);
    EXPECT_EQ(bare.progress.score, 300);
  });
  EXPECT_THAT(columns, testing::IsSupersetOf({1, 2}));
  EXPECT_FALSE(columns.contains(0));
}

TEST(FatAliens, OneThatWasHitRunsOffWithItsLives) {
  const TestLevel level({"???????", "???????", "???????", "HgFgg??"});
  BareBoard bare(level);
  int swaps = 0;
  repeatMove(bare, level, 20, alongRow(3, 5), [&] {
    const Cell fat = bare.cells.cellsHolding(TileType::FatAlien).at(0);
    EXPECT_EQ(bare.cells[fat].lives, 9);
    swaps += fat != Cell{3, 2};
  });
  // Unhurt, it would stir one time in four.
  EXPECT_GE(swaps, 15);
}

TEST(Boss, JumpsBetweenEmptySlotsAndFallsToPowerAttacks) {
  TestLevel level({"#######", "Hggg#BB", "yyyy###"});
  level.withTarget(TileType::Boss, 1).record.tileTypes = 1;
  BareBoard bare(level);
  int jumps = 0;
  repeatMove(bare, level, 80, alongRow(1, 4), [&] {
    const int jumpsThisTurn = bare.countSounds("zb-boss");
    EXPECT_LE(jumpsThisTurn, 1) << "his own landing earns him no further jump";
    jumps += jumpsThisTurn;
    EXPECT_EQ(bare.cells.count(TileType::Boss), 1);
  });
  EXPECT_GT(jumps, 0);

  BareBoard duel(TestLevel({"Hggg#BB"}).withTarget(TileType::Boss, 1));
  // With a single colour to deal, the eaten row refills with aliens that match, so the second path
  // can run back over it.
  duel.state.levelRecord.tileTypes = 1;
  duel.board.chargePower(1);
  duel.play(alongRow(0, 4));
  EXPECT_EQ(duel.cells[duel.cells.cellsHolding(TileType::Boss).at(0)].frameId, FrameId::Boss5);
  duel.board.chargePower(1);
  duel.play({{0, 3}, {0, 0}});
  EXPECT_THAT(duel.bossHealths, ElementsAre(20, 0));
  EXPECT_THAT(duel.endings, ElementsAre(true));
}

// The hero is walled in after his move, so each bonus path blasts his row and his column, where the
// boss's slots lie far enough off for the boss to jump away before the blast is seen to land.
TEST(Boss, TakesABlastWithHimWhenHeJumpsAwayFromIt) {
  // The path ends at {1, 0}, whose row holds the slot at {1, 4} and whose column holds the one at
  // {4, 0}, so a jump does not take the boss out of reach. The move scores 300 and wins, and the 6
  // turns left pay for two blasts, which match the two healths of 20 and 0.
  TestLevel level({"#######", "gggHB##", "#######", "#######", "B######"});
  level.record.levelScores[0] = 300;
  level.record.turnsAllowed = 7;
  int jumps = 0;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    BareBoard bare(level, seed);
    bare.play({{1, 3}, {1, 2}, {1, 1}, {1, 0}});
    jumps += bare.countSounds("zb-boss");
    EXPECT_THAT(bare.endings, ElementsAre(true));
    EXPECT_THAT(bare.bossHealths, ElementsAre(20, 0));
    EXPECT_EQ(bare.cells.count(TileType::Boss), 0);
  }
  EXPECT_GT(jumps, 0);
}

TEST(IceAliens, FreezeTheCellTheyLeaveAndCountAPuddleThereOnlyOnce) {
  // Puddles lie under the ice alien and under the three aliens below, which makes 4. When he
  // leaves, {1, 6} becomes ice over a puddle that is already counted, so the total stays 4 instead
  // of 5.
  const TestLevel level({"Hggg#???", "yyyy#?I?", "#####???"}, {"........", "......~.", ".....~~~"});
  BareBoard bare(level);
  int moves = 0;
  repeatMove(bare, level, 20, alongRow(0, 4), [&] {
    const Cell iceAlien = bare.cells.cellsHolding(TileType::IceAlien).at(0);
    const bool moved = iceAlien != Cell{1, 6};
    moves += moved;
    EXPECT_LT(iceAlien.row, 2);
    EXPECT_EQ(bare.cells.isFrozen({1, 6}), moved);
    EXPECT_EQ(bare.progress.iceCubesLeft, moved ? 1 : 0);
    EXPECT_EQ(bare.progress.puddlesLeft, 4);
  });
  EXPECT_GT(moves, 0);
}

TEST(Crates, HoldBombsAndGiftsUntilTheLevelHasBeenWon) {
  const TestLevel level({"#CCC###", "Hggg???", "#CCC???"});
  BareBoard bare(level);
  Services& services = bare.game.services;
  const auto wealth = [&] {
    int items = services.player.playerCoins + services.player.playerOrbs;
    for (const Powerup powerup : allPowerups) items += services.powerups.powerInventory(powerup);
    return items;
  };
  const int atFirst = wealth();
  int movesLost = 0;
  int intros = 0;
  const auto tally = [&] {
    // The move itself costs one, so anything above that was taken by a bomb.
    movesLost += bare.progress.movesUsed - 1;
    intros += bare.countSounds("gameSlideOn");
  };

  repeatMove(bare, level, 40, alongRow(1, 4), tally);
  EXPECT_GT(movesLost, 0);
  EXPECT_GT(wealth(), atFirst);
  EXPECT_EQ(intros, 1);
  EXPECT_EQ(services.files.loadFromFile("crates")["shown"], true);

  // A saved score marks the level as won, and the same 40 repeats then cost no extra moves and
  // give nothing.
  services.database.saveLevelScore(1, {.id = 1, .score = 500});
  const auto before = std::pair(movesLost, wealth());
  repeatMove(bare, level, 40, alongRow(1, 4), tally);
  EXPECT_EQ(std::pair(movesLost, wealth()), before);
}

// The pause panel comes up while the path is being eaten, and the first surprise opens under it.
TEST(Crates, AnIntroShownUnderThePausePanelLeavesPlaySuspended) {
  const TestLevel level({"#CCC###", "Hggg???", "#CCC???"});
  BareBoard bare(level);
  int intros = 0;
  // What a crate holds is up to chance, so the move is repeated until the first intro shows; the
  // assertion after the loop fails if 40 tries bring none.
  for (int time = 0; time < 40 && intros == 0; ++time) {
    bare.restart(level);
    bare.settle();
    bare.drag(alongRow(1, 4));
    bare.lift();
    bare.board.setPaused(true);
    bare.game.wait(6000);
    intros = bare.countSounds("gameSlideOn");
  }
  ASSERT_EQ(intros, 1);
  EXPECT_FALSE(bare.state.overlay.introBannerShowing);
  EXPECT_TRUE(bare.state.overlay.playSuspended);
}

}  // namespace
}  // namespace zubbly
