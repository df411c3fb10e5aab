/*
 * Follows levels past their last move: the failure panel with its paid continue, the won panel
 * with stars, orb and friends, and the way back to the map. The LevelEnd fixture reduces an ending
 * to lose or win, and EveryGoal repeats the main endings for each game mode. Checks read the
 * screen as well as the database, so a result that is shown but not saved, or the reverse, is
 * caught.
 */
#include <fmt/core.h>

#include "scenes/played_level.h"

namespace zubbly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class LevelEnd : public testing::Test, public PlayedLevel {
 protected:
  // One move is too few for the two paths, so a single munch ends the attempt and brings up the
  // panel that sells a continue.
  void lose(const LevelRecord& record = twoPathLevel(GameMode::Points, 1)) {
    start(record);
    munch();
    await("munch");
  }

  // Expects a level that has been started with at least two moves; the two munches eat both paths.
  void win() {
    munch();
    munch();
    await("next");
  }
};

class EveryGoal : public LevelEnd, public testing::WithParamInterface<GameMode> {};
// The names follow the order of the values in the instantiation below. A goal added there without
// a name here makes at() throw.
std::string nameOfGoal(const testing::TestParamInfo<GameMode>& info) {
  return std::array{"Points", "Targets", "Rescue", "IceAndPuddles"}.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(, EveryGoal,
                         testing::Values(GameMode::Points, GameMode::Targets, GameMode::Rescue,
                                         GameMode::IceAndPuddles),
                         nameOfGoal);

TEST_P(EveryGoal, CanBeLostContinuedAndWon) {
  // Enough for two continues at 60, so a second payment would show: 130 - 60 leaves 70, a double
  // charge would leave 10.
  player.playerCoins = 130;
  lose(twoPathLevel(GetParam(), 1));
  EXPECT_EQ(savedRow().playsToWin, 1);
  EXPECT_TRUE(logged("level_failed world=1 level=9 score=0 stars=0"));

  game.tapOn("munch");
  game.tapOn("munch");
  EXPECT_EQ(services.database.loadShopInfo()->coins, 70) << "a double tap pays once";
  EXPECT_TRUE(logged("continue_turns world=1 level=9 playsToWin=1"));
  EXPECT_EQ(textOf("movesText"), "4");
  EXPECT_EQ(hearts(), 4);

  munch();
  await("Level 9 Complete!");
  const int score = state().progress.score;
  // The rescue asks for one mini monster, so losing with none saved is already within its margin
  // of one. The other goals are further off after a single munch.
  const int nearlyWon = GetParam() == GameMode::Rescue ? 1 : 0;
  EXPECT_GT(score, 800) << "the three moves left are played out first";
  EXPECT_EQ(savedRow(), (LevelScoreRow{9, score, 3, 2, nearlyWon}));
  EXPECT_TRUE(
      logged(fmt::format("level_complete world=1 level=9 score={} stars=3 playsToWin=2 "
                         "movesRemaining=3 nearlyWon={}",
                         score, nearlyWon)));
  EXPECT_EQ(services.database.loadHeartInfo()->hearts, 5);

  game.tapOn("next");
  EXPECT_TRUE(isOnMap());
  EXPECT_TRUE(game.sees("Level 10"));
}

TEST_P(EveryGoal, StartsAfreshOnARetry) {
  start(twoPathLevel(GetParam()));
  const auto freshHud = game.texts();
  munch();
  press("pause");
  press("retry");
  press("ok");
  game.tapOn("ok");
  settle();
  EXPECT_EQ(game.texts(), freshHud);
  // The attempt under way has taken one of the five hearts and the new one takes another; a second
  // charge would leave 2.
  EXPECT_EQ(hearts(), 3) << "a double tap takes one heart";
  EXPECT_EQ(services.audio.masterVol(), 1);

  win();
  EXPECT_EQ(savedRow(), (LevelScoreRow{9, 600, 1, 1, 0}));
}

TEST_P(EveryGoal, CanBeLeftFromThePausePanelOrAfterAFailure) {
  start(twoPathLevel(GetParam()));
  munch();
  for (const char* button : {"pause", "home", "ok"}) press(button);
  EXPECT_TRUE(isOnMap());
  // Leaving by the pause panel is not counted as a play, whereas the failure below raises the
  // plays to 1.
  EXPECT_EQ(savedRow(), (LevelScoreRow{9, 0, 0, 0, 0}));
  EXPECT_EQ(services.database.loadHeartInfo()->hearts, 4);

  const int coins = player.playerCoins;
  lose(twoPathLevel(GetParam(), 1));
  game.tapOn("no");
  EXPECT_TRUE(isOnMap());
  EXPECT_EQ(savedRow().playsToWin, 1);
  EXPECT_EQ(services.database.loadHeartInfo()->hearts, 3);
  EXPECT_EQ(services.database.loadShopInfo()->coins, coins);
}

TEST_F(LevelEnd, TheStarsOfTheAttemptLightAndTheOrbComesOnce) {
  LevelRecord record = twoPathLevel();
  // Two munches bring 600, so all three stars come at once. The replay earns three again, but the
  // orb is given only for reaching them the first time.
  record.levelScores = {600, 600, 600};
  const int orbs = player.playerOrbs;
  start(record);
  win();
  game.wait(3000);
  EXPECT_THAT(game.takeEvents("sound"), IsSupersetOf({"levelWinSb1", "levelWinSb3", "winSb4"}));
  EXPECT_TRUE(game.sees("+1"));

  game.tapOn("retry");
  game.back();
  EXPECT_EQ(hearts(), 4);
  win();
  game.wait(3000);
  EXPECT_FALSE(game.sees("+1"));
  EXPECT_EQ(services.database.loadOrbInfo(), orbs + 1);
  EXPECT_TRUE(
      logged("level_replayed world=1 level=9 score=600 stars=3 playsToWin=1 movesRemaining=0"));
}

TEST_F(LevelEnd, AWorseReplayShowsItsOwnStarsBesideTheBestScore) {
  services.database.saveLevelScore(1, {9, 5000, 3, 1, 0});
  LevelRecord record = twoPathLevel();
  record.levelScores = {500, 600, 700};
  start(record);
  win();
  game.wait(3000);
  EXPECT_THAT(game.texts(), IsSupersetOf({"Score: 600", "Best Score: 5000"}));
  EXPECT_TRUE(game.sees("star_big_2_full"));
  EXPECT_TRUE(game.sees("starBar_0016"));
  EXPECT_FALSE(game.sees("star_big_3_full"));
}

TEST_F(LevelEnd, TheFunnelFollowsABeginnerThroughThreeLevels) {
  player.tutorialFunnel = true;
  start(twoPathLevel(), 1, 1);
  win();
  game.tapOn("twit");
  game.tapOn("fb2");
  enter(twoPathLevel(), 1, 3);
  // Level 3 has been entered already, and the funnel does not step back, so this visit must not
  // log the start of level 2.
  enter(twoPathLevel(), 1, 2);
  EXPECT_TRUE(logged("tutorial_1_level1Start") && logged("tutorial_2_level1End"));
  EXPECT_TRUE(logged("tutorial_5_level3Start"));
  EXPECT_FALSE(logged("tutorial_3_level2Start"));
  EXPECT_TRUE(logged("tw_post"));
}

TEST_F(LevelEnd, LoggingInLeadsHomeAndPutsTheFourBestFriendsOnTheNextWin) {
  start(twoPathLevel(), 1, 1);
  win();
  game.tapOn("fb");
  game.back();
  EXPECT_FALSE(game.engine.scenes().changing()) << "the key stops at the connect panel";
  press("Log In");
  press("Connected!");
  press("connectOk");
  EXPECT_TRUE(isOnMap());

  start(twoPathLevel(), 1, 1);
  win();
  const auto placeOf = [this](const char* name) { return game.find(name).value().bounds.left; };
  EXPECT_LT(placeOf("Priya"), placeOf("Oliver"));
  EXPECT_TRUE(game.sees("Kenji") && !game.sees("Rosa"));

  start(twoPathLevel(), 1, 30);
  win();
  EXPECT_TRUE(game.sees("No friends have completed\nthis level yet!"));
}

TEST_F(LevelEnd, TheThirdFailureEverBringsTheCoinsForAContinue) {
  const int coins = player.playerCoins;
  // Two failures are on record, so the next is the third and brings 60 coins, the price of one
  // continue. The failure after it raises the count to 4 but brings no more.
  services.database.saveExtraInfo({.moves1 = 2});
  start(twoPathLevel(GameMode::Points, 1));
  munch();
  await("Oh uh...");
  await("munch");
  EXPECT_TRUE(game.sees(std::to_string(coins + 60)));

  lose();
  EXPECT_EQ(services.database.loadShopInfo()->coins, coins + 60);
  EXPECT_EQ(services.database.loadExtraInfo().moves1, 4);
}

TEST_F(LevelEnd, APoorPlayerIsOfferedCoinsAndBacksOutOneLayerAtATime) {
  // One coin short of a continue. The hearts go down to one, which this attempt uses, so leaving
  // also logs that they have run out.
  player.playerCoins = 59;
  for (int i = 1; i < maxHearts; ++i) services.hearts.minusHeart();
  start(twoPathLevel(GameMode::Points, 1));
  munch();
  // Waits only until the button is visible, not until it can be used, so the key arrives while the
  // panel is still coming in.
  ASSERT_TRUE(game.waitUntil([this] { return game.sees("munch"); }));
  game.back();  // before the pictures have landed
  await("munch");
  EXPECT_FALSE(isOnMap());
  game.tapOn("munch");
  press("popupOk");
  await("coinPlus");
  game.back();
  game.back();
  EXPECT_FALSE(isOnMap());
  EXPECT_FALSE(game.sees("coinPlus"));
  EXPECT_EQ(player.playerCoins, 59);

  game.back();
  EXPECT_TRUE(isOnMap());
  EXPECT_TRUE(game.sees("Level 9"));
  EXPECT_TRUE(logged("energy_empty world=1 level=9"));
}

TEST_F(LevelEnd, CoinsBoughtOverThePanelShowInItsBalanceAndPayForTheContinue) {
  player.playerCoins = 59;
  lose();
  game.tapOn("munch");
  press("popupOk");
  press("1");
  press("Buy");
  press("popupOk");
  press("coinPlus");
  game.wait(500);
  EXPECT_TRUE(game.sees("134")) << "the balance shows the coins just bought";
  EXPECT_FALSE(game.sees("59"));

  game.tapOn("munch");
  // The pack adds 75 to 59, which gives the 134 seen above, and the continue takes 60.
  EXPECT_EQ(services.database.loadShopInfo()->coins, 59 + 75 - 60);
  EXPECT_EQ(textOf("movesText"), "4");
}

TEST_F(LevelEnd, LeavingTheWonPanelSilencesItsStars) {
  LevelRecord record = twoPathLevel();
  record.levelScores = {600, 600, 600};
  start(record);
  win();
  // Drops the sounds heard so far, so that only stars that light after leaving could fail the
  // test.
  game.takeEvents("sound");
  game.tapOn("home");
  game.wait(3000);
  EXPECT_THAT(game.takeEvents("sound"), Not(Contains(testing::StartsWith("levelWinSb"))));
}

TEST_F(LevelEnd, ATimedLevelCountsSecondsAndSellsMore) {
  LevelRecord record = twoPathLevel();
  record.levelTime = 5500;
  player.addCoins(60);
  start(record);
  EXPECT_THAT(game.takeEvents("music"), ElementsAre("1zbTimed"));
  game.tapOn("pause");
  // Longer than the whole 5.5 seconds of the level, so the clock could not still read 5 if it ran
  // on under the panel.
  game.wait(9000);
  EXPECT_EQ(textOf("movesText"), "5");
  game.back();

  press("+20 Seconds");
  EXPECT_EQ(textOf("movesText"), "20");
  EXPECT_THAT(game.takeEvents("analytics"), Contains("continue_timed"));
}

TEST_F(LevelEnd, ClosesThePanelThatItEndsUnder) {
  for (const char* button : {"pause", "plus"}) {
    start(twoPathLevel(GameMode::Points, 5));
    munch();
    munch();
    // Tapped before the second path has settled, so the panel is open when the goal is met. The
    // three moves left over then start the bonus, which has to close it and restore the volume.
    game.tapOn(button);
    ASSERT_TRUE(game.waitUntil([&] { return state().turn.bonusActive; }));
    game.wait(300);
    EXPECT_THAT(game.texts(), Not(Contains(testing::AnyOf("Volume", "Level 1\nPower"))));
    EXPECT_EQ(services.audio.masterVol(), 1);
    await("Level 9 Complete!");
  }
}

}  // namespace
}  // namespace zubbly
