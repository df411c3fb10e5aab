/*
 * Counts how many checks pass before the rating prompt appears, after refusals, a rating, a
 * restart or an odd saved record. A prompt is recognised by the overlay layer no longer being
 * empty, so a test must close one prompt before it counts towards the next.
 */
#include <nlohmann/json.hpp>

#include "panels/panels_test.h"

namespace zubbly {
namespace {

using testing::ElementsAre;

class RatePromptTest : public PanelsTest {
 protected:
  static constexpr int never = 0;

  // Returns the number of the check that opened the prompt, counting from 1. The longest wait
  // expected here is 31, so 40 checks without a prompt are taken as never.
  int visitsUntilPrompt() {
    for (int visit = 1; visit <= 40; ++visit) {
      panels().rateAppCheck();
      if (!game->engine.overlayLayer().children().empty()) return visit;
    }
    return never;
  }
};

TEST_F(RatePromptTest, EachRefusalLengthensTheWaitAndRatingEndsIt) {
  // Each refusal adds ten checks to the wait: 11, then 21, then 31.
  for (const int visits : {11, 21}) {
    EXPECT_EQ(visitsUntilPrompt(), visits);
    settle();
    press("rateClose");
  }
  EXPECT_EQ(visitsUntilPrompt(), 31);
  settle();
  const Vec2 ok = game->find("rateOk").value().bounds.centre();
  game->down(ok);
  game->up(ok - Vec2{0, 80});  // the finger slid off, and still it counts
  settle();
  EXPECT_TRUE(game->sees("Rate Zubbly"));
  EXPECT_THAT(game->takeEvents("analytics"),
              ElementsAre("app_rate_fail", "app_rate_fail", "app_rate_success"));
  EXPECT_EQ(visitsUntilPrompt(), never);
}

TEST_F(RatePromptTest, APromptThatWasNotAnsweredComesBack) {
  visitsUntilPrompt();
  // At 400 ms the panel is still sliding and ignores the close button, so no answer is recorded
  // and the prompt returns at the first check after a restart.
  game->wait(400);
  press("rateClose");  // still sliding
  EXPECT_TRUE(game->sees("rateClose"));
  launch();
  EXPECT_EQ(visitsUntilPrompt(), 1);
}

TEST_F(RatePromptTest, OddRecordsAreReadLeniently) {
  // A saved val of 8 leaves 11 - 8 = 3 checks. A canRate that is not a real boolean ends the
  // prompts, but a val that is not a number discards the whole record, so the false beside it has
  // no effect.
  const std::pair<const char*, int> cases[] = {
      {R"({"val": 8, "canRate": true})", 3},
      {R"({"val": 8, "canRate": "true"})", never},
      {R"({"val": "many", "canRate": false})", 11},
      {R"([1, 2])", 11},
  };
  for (const auto& [record, visits] : cases) {
    launch();
    game->services.files.saveToFile(nlohmann::json::parse(record), "rate");
    EXPECT_EQ(visitsUntilPrompt(), visits) << record;
  }
}

TEST_F(RatePromptTest, RatingFromTheSettingsEndsThePromptsToo) {
  game->services.rating.rateNow();
  EXPECT_EQ(visitsUntilPrompt(), never);
}

}  // namespace
}  // namespace zubbly
