/*
 * Checks how lost hearts come back: first the bare arithmetic of refillHearts(), then the service
 * that saves the count, shows the countdown and schedules the notification. A HeartInfo pairs the
 * number of hearts with the time from which the next one counts, and that time is 0 when all five
 * are there. clock.shift() jumps ahead in seconds without running a frame, while wait() runs the
 * game frame by frame.
 */
#include <gmock/gmock.h>

#include "services/heart_refill.h"
#include "services/services_test.h"

namespace zubbly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using HeartsTest = ServicesTest;

Notification heartsFullAt(std::int64_t time) {
  return {time, "Your hearts are full!\nCome back and play!", 1};
}

TEST(HeartRefill, CountsEachIntervalInTurn) {
  // Not 0, which is the time that goes with a full set.
  constexpr std::int64_t start = 50'000;
  const struct {
    int hearts;
    int elapsed;
    HeartInfo after;
    const char* countdown;
  } cases[] = {
      {0, 1199, {0, start}, "00:01"},
      {0, 1200, {1, start + 1200}, "25:00"},
      {0, 2700, {2, start + 2700}, "30:00"},
      {2, 2000, {3, start + 1800}, "26:40"},
      {4, 4000, {5, 0}, "00:00"},
      {4, -600, {4, start}, "40:00"},
  };
  for (const auto& [hearts, elapsed, after, countdown] : cases) {
    SCOPED_TRACE(elapsed);
    EXPECT_EQ(refillHearts({hearts, start}, start + elapsed), after);
    EXPECT_EQ(formatCountdown(secondsToNextHeart(after, start + elapsed)), countdown);
  }
}

TEST_F(HeartsTest, TheCountdownBeginsWithTheFirstHeartTakenAndEndsWhenAllAreBack) {
  services->hearts.minusHeart();
  EXPECT_EQ(services->hearts.formattedTime(), "30:00");
  wait(5000);
  services->hearts.minusHeart();
  services->hearts.minusHeart();
  // The later losses do not restart the countdown, which is 5 s old. Three hearts are missing, so
  // all are back 3 x 1800 = 5400 s after the first loss.
  EXPECT_EQ(services->hearts.formattedTime(), "29:55");
  EXPECT_EQ(services->database.loadHeartInfo(), (HeartInfo{2, startTime}));
  EXPECT_THAT(sandbox->notifications.pending(), ElementsAre(heartsFullAt(startTime + 5400)));

  // Three would fill the set; the other two are ignored.
  for (int i = 0; i < 5; ++i) services->hearts.addHeart();
  EXPECT_EQ(services->database.loadHeartInfo(), (HeartInfo{5, 0}));
  EXPECT_EQ(services->hearts.formattedTime(), "00:00");
  EXPECT_THAT(sandbox->notifications.pending(), IsEmpty());
}

TEST_F(HeartsTest, HeartsComeBackWhileTheGameIsClosedAndWhileItRuns) {
  // The sixth call finds no heart left and just writes "out of lives".
  for (int i = 0; i < 6; ++i) services->hearts.minusHeart();
  EXPECT_EQ(services->hearts.numHearts(), 0);
  clock.shift(2800);
  launch();
  EXPECT_EQ(services->database.loadHeartInfo(), (HeartInfo{2, startTime + 2700}));
  EXPECT_THAT(events("sound"), ElementsAre("newLife"));
  // The 1200 s of the first heart leave 1600 of the 2800, and the 1500 of the second leave 100.
  // That rest is not lost, as the saved time is 2700 s after the start and not 2800.
  EXPECT_THAT(console.lines, ElementsAre("out of lives", "Regaining heart 1: 1200 <= 2800",
                                         "Regaining heart 2: 1500 <= 1600"));

  // Now 4500 s after the start, which is 2700 + 1800, so the running game gives the third heart.
  clock.shift(1700);
  wait(1000);
  EXPECT_EQ(services->hearts.numHearts(), 3);
  EXPECT_THAT(sandbox->notifications.pending(), IsEmpty());
  services->hearts.addHeart();
  EXPECT_THAT(sandbox->notifications.pending(), ElementsAre(heartsFullAt(startTime + 6300)));
}

TEST_F(HeartsTest, UnlimitedHeartsAreNeverTaken) {
  services->player.unlimitedHearts = true;
  services->hearts.minusHeart();
  EXPECT_EQ(services->hearts.numHearts(), 5);
  // The reminders set at the start still stand; losing a heart would have replaced them.
  EXPECT_EQ(sandbox->notifications.pending().size(), 3);
}

}  // namespace
}  // namespace zubbly
