/*
 * Checks the life of timers, tweens, timelines and listeners that belong to a scope: the order and
 * rate at which they run, and that they stop when they are cancelled or when their scope or
 * display object goes. The last two tests check the easing curves and the random numbers.
 */
#include "engine/engine_test.h"
#include "engine/timeline.h"

namespace zubbly {
namespace {

using Scopes = EngineTest;

TEST_F(Scopes, TimersFireInTheOrderOfTheirTimesAndNeverInTheFrameThatSetThem) {
  scope.after(50, note("50"));
  scope.after(40, note("40"));
  scope.after(40, note("40 again"));
  scope.after(0, [&] { scope.after(0, note("nested")); });
  frames(1);
  EXPECT_THAT(log, IsEmpty());
  // The timers of 40 and 50 ms both come due in the third frame, yet run by time, and equal times
  // run in the order they were set.
  frames(2);
  EXPECT_THAT(log, ElementsAre("nested", "40", "40 again", "50"));
}

TEST_F(Scopes, RepeatingTimersKeepTheirRateAndCanBePaused) {
  int ticks = 0;
  // 25 ms is no whole number of frames, so 40 ticks in a second show that the rounding does not
  // add up.
  Task ticking = scope.every(25, [&] { ++ticks; });
  scope.every(100, note("twice"), 2);
  wait(1000);
  EXPECT_EQ(ticks, 40);
  EXPECT_EQ(log.size(), 2u);

  ticking.pause();
  wait(1000);
  ticking.resume();
  wait(100);
  // The paused second adds nothing and is not caught up on: 100 ms bring 4 more ticks.
  EXPECT_EQ(ticks, 44);
}

TEST_F(Scopes, AnOwnerDestroyedInsideItsOwnCallbackTakesEverythingWithIt) {
  auto owner = std::make_unique<Scope>(engine);
  auto& box = layer.add<Rectangle>(Size{10, 10});
  auto reply = owner->guard(note("reply"));
  // The next timer and the timeline are due at the same 100 ms and must stay silent. The tween
  // stops halfway, at 50, and the guarded reply does nothing although the test still holds it.
  owner->after(100, [&] { owner.reset(); });
  owner->after(100, note("timer"));
  owner->tween(box, {.x = 100}, 200, ease::linear, note("tween"));
  timeline(*owner).wait(100).call(note("timeline"));
  wait(100);
  wait(500);
  reply();

  EXPECT_THAT(log, IsEmpty());
  EXPECT_NEAR(box.x, 50, 0.01);
}

TEST_F(Scopes, RemovingAGroupEndsTheHandlesScopesAndTweensOfAllWithinIt) {
  auto& group = layer.add<Group>();
  const Handle<Rectangle> box = group.add<Rectangle>(Size{10, 10});
  box->scope().after(100, note("timer"));
  scope.tween(box, {.x = 100}, 100, ease::linear, note("tween"));
  group.scope().after(50, [&] {
    group.remove();
    // A scope whose group is removed takes no new work either.
    group.scope().after(0, note("set after removal"));
    EXPECT_FALSE(box);
  });
  wait(200);

  EXPECT_THAT(log, IsEmpty());
  EXPECT_THROW(box->moveTo({}), std::logic_error);
}

TEST_F(Scopes, ATimelineRunsInOrderAndIsCancelledWhole) {
  auto& box = layer.add<Rectangle>(Size{10, 10});
  // The first call runs at once, without a frame. outBack overshoots, so "there" shows that the
  // values end exactly on their targets. start does not hold up the next step, so cancelling
  // during the wait also stops the move of y, at half its way.
  Task playing =
      timeline(scope)
          .call(note("at once"))
          .tween(box, {.x = 60, .width = 30}, 100, ease::outBack)
          .call([&] { log.push_back(box.x == 60 && box.width == 30 ? "there" : "short"); })
          .start(box, {.y = 100})
          .wait(1000)
          .call(note("too late"));
  EXPECT_THAT(takeLog(), ElementsAre("at once"));
  wait(100 + defaultTweenTime / 2);
  playing.cancel();
  wait(2000);

  EXPECT_THAT(log, ElementsAre("there"));
  EXPECT_NEAR(box.y, 50, 0.01);
}

TEST_F(Scopes, AMethodAddedTwiceListensOnce) {
  struct Counter {
    int calls = 0;
    void count() { ++calls; }
  } counter;
  engine.onFrame.listen<&Counter::count>(scope, counter);
  // The same method on the same object is one listener, so the first frame counts 1, and after the
  // clear the second adds none.
  engine.onFrame.listen<&Counter::count>(scope, counter);
  frames(1);
  scope.clear();
  frames(1);
  EXPECT_EQ(counter.calls, 1);
}

TEST(Easings, RunFromZeroToOneWithoutAJump) {
  using namespace ease;
  for (Easing easing :
       {inQuad, outQuad, inOutQuad, inExpo, outExpo, outBack, inOutBack, outElastic, outBounce}) {
    // The bare exponential formula gives about 0.001 at 0, which this tolerance would not accept.
    EXPECT_NEAR(easing(0), 0, 1e-5);
    EXPECT_NEAR(easing(1), 1, 1e-5);
    for (float t = 0; t < 0.999f; t += 0.001f) EXPECT_NEAR(easing(t + 0.001f), easing(t), 0.02);
  }
}

// The first outputs that the authors of PCG32 publish for this seed and stream.
TEST(Random, IsTheSameEverywhere) {
  Random random(42, 54);
  EXPECT_EQ(random.next(), 0xa15c02b7u);
  EXPECT_EQ(random.next(), 0x7b47f409u);
}

}  // namespace
}  // namespace zubbly
