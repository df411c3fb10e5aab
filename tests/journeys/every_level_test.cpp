#include <gtest/gtest.h>

#include "bot/trial.h"

namespace zubbly {
namespace {

// A level that is won one time in four fails this many attempts once in a hundred thousand.
constexpr int mostAttempts = 40;

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, OfTheWorldCanBeWon) {
  int played = 0;
  for (const LevelId id : listLevels(ZUBBLY_RESOURCES)) {
    if (id.world != GetParam()) continue;
    Trial trial{.id = id, .resources = ZUBBLY_RESOURCES, .levels = ZUBBLY_RESOURCES};
    Ending ending = Ending::Lost;
    for (; trial.seed <= mostAttempts && ending == Ending::Lost; ++trial.seed) {
      ending = runTrial(trial).ending;
    }
    EXPECT_EQ(ending, Ending::Won) << "level " << id.level << ", seed " << trial.seed - 1;
    ++played;
  }
  EXPECT_GT(played, 0);
}

INSTANTIATE_TEST_SUITE_P(World, EveryLevel, testing::Values(1, 2, 3, 4, 5, 6, 8));

}  // namespace
}  // namespace zubbly
