/*
 * Plays world one from the first start, then the first level of world three, with one restart on
 * the way. Two games run one after the other on the same TestDevice, so the second has only what
 * the first left there. A Campaign wins the levels in order: 1 to 11 before the restart, 12
 * onwards after it.
 */
#include <gmock/gmock.h>

#include "bot/campaign.h"
#include "support/test_game.h"

namespace zubbly {
namespace {

TEST(Journey, FromTheFirstStartThroughWorldOneIntoWorldThreeWithARestartOnTheWay) {
  constexpr int levelAtRestart = 12;
  TestDevice device;
  {
    TestGame game(device, 1);
    game.game.start();
    Campaign campaign(game, 1);
    campaign.winFirstLevel();
    for (int level = 2; level < levelAtRestart; ++level) campaign.win({1, level});
    EXPECT_THAT(game.takeEvents("analytics"),
                testing::IsSupersetOf(
                    {"tutorial_start", "tutorial_1_level1Start", "tutorial_5_level3Start"}));
    game.exit();
  }

  TestGame game(device, 2);
  game.game.start();
  Campaign campaign(game, 2);
  for (int level = levelAtRestart; level <= levelsPerWorld; ++level) campaign.win({1, level});
  EXPECT_THAT(game.takeEvents("music"), testing::Not(testing::Contains("alienIntro")));
  EXPECT_TRUE(game.services.files.getTextFile("watchedCutscene4"));
  ASSERT_EQ(game.services.player.currentWorld, 3);

  campaign.win({3, 1});
  EXPECT_TRUE(game.sees("Level 2"));
  for (const LevelScoreRow& row : game.services.database.loadWorldScores(1)) {
    EXPECT_GT(row.stars, 0) << row.id;
  }
}

}  // namespace
}  // namespace zubbly
