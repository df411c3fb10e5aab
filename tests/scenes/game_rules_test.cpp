#include <gtest/gtest.h>

#include "scenes/game/rules/level_result.h"
#include "scenes/game/rules/mission.h"
#include "scenes/game/rules/power_bar.h"
#include "scenes/played_level.h"

namespace zubbly {
namespace {

TEST(LevelResult, AFailureIsNearlyWonOnlyWithinItsModesMargin) {
  struct Case {
    GameMode mode;
    Progress near;
    Progress far;
  };
  const auto targets = [](int second) {
    return std::vector<LevelTarget>{{.amount = 5, .target = 5}, {.amount = second, .target = 15}};
  };
  const std::vector<Case> cases{
      {GameMode::Points, {.score = 9000}, {.score = 8999}},
      {GameMode::Targets, {.targets = targets(13)}, {.targets = targets(12)}},
      {GameMode::Rescue, {.minisSaved = 3}, {.minisSaved = 2}},
      {GameMode::IceAndPuddles,
       {.puddlesLeft = 1, .iceCubesLeft = 1},
       {.puddlesLeft = 2, .iceCubesLeft = 1}},
  };
  for (const auto& [mode, near, far] : cases) {
    const LevelRecord level{
        .levelScores = {10000}, .gameMode = mode, .gameModeParams = {.targetSaved = 4}};
    EXPECT_TRUE(isNearlyWon(level, near)) << static_cast<int>(mode);
    EXPECT_FALSE(isNearlyWon(level, far)) << static_cast<int>(mode);
  }
}

TEST(LevelResult, TheRowCountsPlaysUntilTheFirstWinAndKeepsTheBest) {
  struct Attempt {
    int score;
    bool won;
    LevelScoreRow after;
  };
  const std::vector<Attempt> attempts{
      {100, false, {1, 0, 0, 1, 0}},  {590, false, {1, 0, 0, 2, 1}},
      {700, true, {1, 700, 2, 3, 1}}, {650, true, {1, 700, 2, 3, 1}},
      {10, false, {1, 700, 2, 3, 1}}, {800, true, {1, 800, 3, 3, 1}},
  };
  LevelScoreRow row{.id = 1};
  for (const auto& [score, won, after] : attempts) {
    row = tallyResult(row, twoPathLevel(), {.score = score}, won).row;
    EXPECT_EQ(row, after) << score;
  }
}

TEST(LevelResult, OnlyTheFirstThreeStarsPastTheOpeningLevelsEarnAnOrb) {
  EXPECT_TRUE(earnsOrb(3, 2, 1, 8));
  EXPECT_TRUE(earnsOrb(3, 0, 2, 1));
  EXPECT_FALSE(earnsOrb(3, 0, 1, 7));
  EXPECT_FALSE(earnsOrb(3, 3, 2, 1));
  EXPECT_FALSE(earnsOrb(2, 0, 2, 1));
}

TEST(PowerBar, EachLevelFillsItsOwnStretch) {
  const ComboThresholds thresholds{7, 10, 13, 17};
  EXPECT_FLOAT_EQ(powerBarLength(thresholds, 0, 4), 36);
  EXPECT_FLOAT_EQ(powerBarLength(thresholds, 1, 8), 76);
  EXPECT_FLOAT_EQ(powerBarLength(thresholds, 2, 12), 176);
  EXPECT_FLOAT_EQ(powerBarLength(thresholds, 3, 18), 286);
  EXPECT_FLOAT_EQ(powerBarLength(thresholds, 3, 20), 316);
  EXPECT_FLOAT_EQ(powerBarLength({7, 10, 13, 13}, 3, 16), 256) << "no stretch may be empty";
}

TEST(Mission, TheFloorIsDescribedByWhatIsOnItAndWhatMayCome) {
  GameState state{.levelRecord = twoPathLevel(GameMode::IceAndPuddles)};
  state.progress = {.iceCubesLeft = 2};
  EXPECT_EQ(missionAtStart(state).text, "Clean up all of the ice!");
  state.progress = {.puddlesLeft = 2};
  EXPECT_EQ(missionAtStart(state).text, "Clean up all of the puddles!");
  EXPECT_EQ(missionAtStart(state).icon.image, "missionicons_puddle");

  state.board.boardTiles = {1, 1};
  state.board[{0, 0}].type = TileType::IceAlien;
  EXPECT_EQ(missionAtStart(state).text, "Clean up all of the ice\nand puddles!");
  EXPECT_EQ(missionWhenPaused(state).text, "Clean up all of the puddles\nand ice!");
}

TEST(Mission, ALevelsOwnWordsAndPicturesOverrideItsGoals) {
  GameState state{.levelRecord = twoPathLevel(GameMode::Rescue)};
  LevelRecord& level = state.levelRecord;
  level.specialObjective = "Save Pip!";
  level.specialObjectiveOffset = 25;
  level.specialImage = "missionIcons_0007";
  EXPECT_EQ(missionAtStart(state).text, "Save Pip!");
  EXPECT_EQ(missionAtStart(state).textY, 25);
  EXPECT_EQ(missionAtStart(state).icon.image, "missionIcons_0002") << "a picture needs its size";
  EXPECT_EQ(missionWhenPaused(state).text, "Rescue 1 mini monsters!");

  level.specialImageWH = {100, 100};
  level.tutorialMessages = {"Drag!"};
  level.specialDelay = 3000;
  state.tutorial.tutorialActive = true;
  const Mission tutorial = missionAtStart(state);
  EXPECT_EQ(std::tie(tutorial.text, tutorial.textY, tutorial.hold, tutorial.icon.image),
            std::make_tuple("Drag!", 22, 3000, "missionIcons_0007"));

  level.gameMode = GameMode::Targets;
  level.gameModeParams.targets = {{}, {TileType::Boss}, {TileType::FatAlien}};
  EXPECT_EQ(missionWhenPaused(state).icon.image, "missionIcons_0006");
  level.levelTime = 60000;
  EXPECT_EQ(missionAtStart(state).icon.image, "clockIcon");
}

}  // namespace
}  // namespace zubbly
