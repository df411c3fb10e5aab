/*
 * Sends presses, drags and releases to a bare engine and reads from the log which listeners were
 * asked, and in what order. It covers the search for a target, the focus, and what scene changes,
 * alerts and scroll views do with a touch.
 */
#include "engine/engine_test.h"
#include "engine/scroll_view.h"

namespace zubbly {
namespace {

class Touches : public EngineTest {
 protected:
  // The screen listener does not consume, so "screen" in the log means that nothing before it took
  // the touch.
  void SetUp() override { engine.input().onScreenTouch.listen(scope, listener("screen", false)); }

  // Logs its name when a touch begins or ends.
  TouchListener listener(std::string name, bool consumes) {
    // Only Began and Cancelled are logged, so a plain tap leaves one entry per listener.
    return [=, this](const Touch& touch) {
      if (touch.phase == TouchPhase::Began) log.push_back(name);
      if (touch.phase == TouchPhase::Cancelled) log.push_back(name + " cancelled");
      return consumes;
    };
  }
  // Squares share one spot and overlap fully, so the order of drawing alone decides which is on
  // top.
  Rectangle& square(Group& parent, std::string name, bool consumes = false) {
    auto& added = parent.addAt<Rectangle>(spot, Size{40, 40});
    added.onTouch = listener(std::move(name), consumes);
    return added;
  }

  static constexpr Vec2 spot{100, 100};
};

TEST_F(Touches, GoToTheTopmostThenItsParentsThenBeneathThenTheScreen) {
  auto& bottom = square(layer, "bottom");
  auto& group = layer.add<Group>();
  group.onTouch = listener("group", false);
  square(group, "lower");
  square(group, "upper");
  tap(spot);
  // The group is asked once, after its topmost child, and not again after "lower".
  EXPECT_THAT(takeLog(), ElementsAre("upper", "group", "lower", "bottom", "screen"));

  bottom.onTouch = listener("bottom", true);
  bottom.toFront();
  tap(spot);
  EXPECT_THAT(log, ElementsAre("bottom"));
}

TEST_F(Touches, MissWhatIsHiddenTransparentClippedOrTurnedAway) {
  square(layer, "hidden").isVisible = false;
  square(layer, "transparent").alpha = 0;
  square(layer.add<Container>(Rect{0, 0, 100, 100}), "clipped");
  square(layer, "turned").rotation = 45;
  auto& marked = square(layer, "hit-testable");
  marked.isVisible = false;
  marked.isHitTestable = true;
  // The point (119, 119) lies just inside an upright square, which reaches to 120. It is outside
  // the container, which ends at 100, and outside the turned square, whose edge is where the two
  // offsets add up to about 28, not 38.
  tap(spot + Vec2{19, 19});
  EXPECT_THAT(log, ElementsAre("hit-testable", "screen"));
}

TEST_F(Touches, TheFocusTakesTheTouchAloneUntilItsObjectIsRemoved) {
  int focusedMoves = 0;
  int screenMoves = 0;
  // Counts touches of every phase, not just moves, and consumes them.
  engine.input().onScreenTouch.listen(scope, [&](const Touch&) { return ++screenMoves > 0; });
  auto& handle = square(layer, "");
  handle.onTouch = [&](const Touch& touch) {
    engine.input().setFocus(handle);
    // The count reaches 20 only if the drag of 100 units is split into at least 20 moves.
    if (touch.phase == TouchPhase::Moved && ++focusedMoves == 20) handle.remove();
    return true;
  };

  engine.input().press(spot);
  engine.input().drag(spot + Vec2{0, 100});
  EXPECT_EQ(focusedMoves, 20) << "a fast drag comes in small moves";
  EXPECT_EQ(screenMoves, 0);
  frames(1);
  engine.input().release(spot + Vec2{0, 100});
  // With the focused object gone, the release is the first touch to get to the screen.
  EXPECT_EQ(screenMoves, 1);
}

TEST_F(Touches, ASceneChangeCancelsTheTouchAndSwallowsInputAndLaterRequests) {
  struct Logged : Scene {
    Logged(Engine& engine, std::vector<std::string>& log, std::string name)
        : Scene(engine), log(log), name(std::move(name)) {}
    ~Logged() override { log.push_back(name + " destroyed"); }
    void show(ScenePhase phase) override { say(phase, " show"); }
    void hide(ScenePhase phase) override { say(phase, " hide"); }
    void say(ScenePhase phase, const char* what) {
      log.push_back(name + (phase == ScenePhase::Will ? " will" : " did") + what);
    }
    std::vector<std::string>& log;
    std::string name;
  };
  // Returns whether the change was accepted; a request made while another change runs gets false.
  const auto go = [&](std::string name, SceneTransition transition) {
    const auto create = [=, this](Group& parent) -> Scene& {
      return parent.add<Logged>(log, name);
    };
    return engine.scenes().gotoScene(name, create, transition);
  };
  go("a", {});
  frames(1);
  engine.input().press(spot);
  // Drops the entries of scene "a" and of the press, which is still held when the change begins.
  takeLog();

  EXPECT_TRUE(go("b", {SceneEffect::SlideLeft, 400}));
  EXPECT_FALSE(go("c", {}));
  wait(200);
  // Halfway through the 400 ms slide the tap leaves no entry, and the back key counts as handled
  // though it does nothing else.
  tap(spot);
  EXPECT_TRUE(engine.pressBackKey());
  wait(250);

  EXPECT_THAT(log, ElementsAre("screen cancelled", "a will hide", "b will show", "a did hide",
                               "a destroyed", "b did show"));
  EXPECT_EQ(engine.scenes().current()->localToScreen(), Vec2{});
  EXPECT_FALSE(engine.pressBackKey());
}

TEST_F(Touches, AlertsAreModalAndComeOneAtATime) {
  square(layer, "beneath");
  const auto answer = [this](int button) { log.push_back(std::to_string(button)); };
  // The last argument is the button that the back key stands for, here 1 for "Cancel".
  engine.alerts().show({"First", "", {"Buy", "Cancel"}, answer, 1});
  engine.alerts().show({"Second", "", {"OK"}, answer});
  wait(200);
  tap(spot);
  engine.pressBackKey();
  wait(200);
  tap(survey(engine.stage()).back().bounds.centre());

  // The first tap logged neither "beneath" nor "screen". The 1 comes from the back key, the 0 from
  // a tap on "OK" in the second alert.
  EXPECT_THAT(log, ElementsAre("1", "0"));
  EXPECT_FALSE(engine.alerts().showing());
}

TEST_F(Touches, AScrollViewGlidesOnAndStopsAtItsEnd) {
  auto& view = layer.add<ScrollView>(Size{200, 200}, 20.0f);
  view.content().add<Rectangle>(Size{300, 10}).anchor = {};
  engine.input().press(spot);
  // The frames between the moves give the finger a speed, which the glide goes on with after the
  // release.
  for (float x = 80; x >= 40; x -= 20) {
    engine.input().drag({x, 100});
    frames(1);
  }
  engine.input().release({40, 100});
  EXPECT_EQ(view.content().x, -60);
  wait(1000);
  // The end is the view's 200 less the content's 300 and the margin of 20.
  EXPECT_EQ(view.content().x, -120);
}

}  // namespace
}  // namespace zubbly
