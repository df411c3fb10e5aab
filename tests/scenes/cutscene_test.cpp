/*
 * Plays cutscenes in a test game and checks what the player sees and hears. Starting one clears
 * the records that its callbacks then fill, and a test lets the game run on until the finished
 * flag is set. On the way it surveys the overlay layer, which holds the cutscene's pictures and
 * texts in drawing order. Other tests reach a story through the map or compare sizes between
 * screens.
 */
#include <gmock/gmock.h>

#include "scenes/routes.h"
#include "support/test_game.h"

namespace zubbly {
namespace {

using testing::ElementsAre;

// The intro is covered after about 36 seconds, so a minute is ample, and a cutscene that does not
// end fails the test.
constexpr Millis longestPlay = 60'000;
// Every step of a timeline ends on a whole frame.
constexpr Millis frameSlack = 100;

class Cutscenes : public testing::Test {
 protected:
  // Clears what an earlier play left, so that one test can play several cutscenes in turn. The
  // times of the last callback go into a list, which lets a test see that it came exactly once.
  void play(int number) {
    covered.clear();
    finished = false;
    start = game.engine.now();
    game.game.cutscenes.init(
        number, /*skipFadeIn=*/false, [this] { finished = true; },
        [this] { covered.push_back(game.engine.now() - start); });
  }
  // The object drawn first lies at the back, and the name of its image without folder and
  // extension tells the background. An empty string means that no cutscene is on screen.
  std::string background() const {
    const auto seen = survey(game.engine.overlayLayer());
    return seen.empty() ? "" : std::filesystem::path(seen.front().appearance.image).stem().string();
  }
  const std::string& scene() const { return game.engine.scenes().currentName(); }

  // Declared before the game, which is built on it and has to be destroyed first.
  TestDevice device;
  TestGame game{device};
  Millis start = 0;
  std::vector<Millis> covered;
  bool finished = false;
};

TEST_F(Cutscenes, TheIntroIsFourScenesUnderOneCover) {
  play(introCutscene);
  std::vector<std::string> backgrounds;
  ASSERT_TRUE(game.waitUntil(
      [&] {
        // The condition is checked again and again, so a background is noted only when it differs
        // from the last one.
        const std::string shown = background();
        if (!shown.empty() && (backgrounds.empty() || backgrounds.back() != shown)) {
          backgrounds.push_back(shown);
        }
        return finished;
      },
      longestPlay));

  EXPECT_THAT(backgrounds,
              ElementsAre("background_0_1", "background_0_2", "background_1_1", "background_1_2"));
  EXPECT_THAT(game.takeEvents("music"), ElementsAre("alienIntro", "alienIntro2"));
  EXPECT_THAT(covered, ElementsAre(testing::DoubleNear(36'330, frameSlack)));
  EXPECT_TRUE(game.engine.overlayLayer().children().empty());
}

TEST_F(Cutscenes, EachStoryRunsItsLengthAndItsSpeechStaysInsideTheBubble) {
  constexpr Millis openingAndClosing = 6400;
  constexpr float widestLine = 180;
  struct Story {
    int number;
    Millis length;
    std::size_t speeches;
  };
  for (const Story& story : {Story{4, 4560, 1},
                             {5, 5080, 1},
                             {6, 4350, 0},
                             {7, 3750, 1},
                             {8, 9250, 3},
                             {9, 4900, 1},
                             {10, 9100, 1}}) {
    SCOPED_TRACE(story.number);
    play(story.number);
    std::map<std::string, float> widths;
    ASSERT_TRUE(game.waitUntil([&] {
      const auto texts = game.texts();
      EXPECT_LE(texts.size(), 1u);
      // Keyed by the wording, so a speech seen at many checks counts once and the size of the map
      // is the number of speeches.
      for (const std::string& text : texts) widths[text] = game.find(text)->bounds.width;
      return finished;
    }));
    // Story 4, for example, has to be covered at 6400 + 4560 = 10960 ms, give or take 100.
    EXPECT_THAT(covered,
                ElementsAre(testing::DoubleNear(openingAndClosing + story.length, frameSlack)));
    EXPECT_EQ(widths.size(), story.speeches);
    EXPECT_THAT(widths, testing::Each(testing::Pair(testing::_, testing::Le(widestLine))));
  }
}

// Vuraz stands between his brother and the first bubble.
TEST_F(Cutscenes, EveryBubbleOfVurazsReturnPointsAtItsSpeaker) {
  // Where the tails end, from the middle of a bubble 256 wide (assets/story/props.svg).
  const std::map<std::string, Vec2> tips{{"sp2", {-6, 68}}, {"sp3", {-16, 102}}};
  // Zero inside the box, otherwise the way to its nearest edge or corner. For a box from 10 to 20
  // across and a point at 23, dx is the largest of -13, 0 and 3.
  const auto distance = [](Vec2 point, const Rect& box) {
    const float dx = std::max({box.left - point.x, 0.f, point.x - box.right()});
    const float dy = std::max({box.top - point.y, 0.f, point.y - box.bottom()});
    return std::hypot(dx, dy);
  };
  play(8);
  std::string said;
  std::vector<std::string> pointedAt;
  ASSERT_TRUE(game.waitUntil([&] {
    const auto seen = survey(game.engine.overlayLayer());
    const auto bubble = std::ranges::find_if(seen, [](const SeenObject& object) {
      return object.appearance.image.starts_with("images/cutscenes/sp");
    });
    const auto text = std::ranges::find_if(
        seen, [](const SeenObject& object) { return object.appearance.text.has_value(); });
    // Each speech is judged once, at the first check that finds both its bubble and its text. The
    // other checks only ask whether the cutscene is over.
    if (bubble == seen.end() || text == seen.end() || *text->appearance.text == said) {
      return finished;
    }
    said = *text->appearance.text;
    const Rect& box = bubble->bounds;
    // The tips are measured on a bubble 256 wide and scaled to the one on screen: at 128 wide, the
    // tail of sp2 ends 34 below the centre and not 68. A bubble image without an entry makes at
    // throw.
    const Vec2 tip =
        box.centre() +
        tips.at(std::filesystem::path(bubble->appearance.image).stem()) * (box.width / 256);
    const SeenObject* nearest = nullptr;
    for (const SeenObject& object : seen) {
      if (!object.appearance.frame.starts_with("char_")) continue;
      if (!nearest || distance(tip, object.bounds) < distance(tip, nearest->bounds)) {
        nearest = &object;
      }
    }
    pointedAt.push_back(nearest->appearance.frame);
    return finished;
  }));
  EXPECT_THAT(pointedAt, ElementsAre("char_main_behind", "char_frank_happy", "char_frank_happy"));
}

TEST_F(Cutscenes, TheBrokenCageFallsBehindEveryoneAtItsOwnSize) {
  play(6);
  ASSERT_TRUE(game.waitUntil([&] { return game.sees("cage_broken"); }));
  const auto seen = survey(game.engine.overlayLayer());
  const auto frameOf = [](const SeenObject& object) { return object.appearance.frame; };
  const auto drawnAt = [&](std::string_view frame) {
    // Later objects are drawn over earlier ones, so a lower index is further back.
    return std::ranges::find(seen, frame, frameOf) - seen.begin();
  };
  const Rect cage = game.find("cage_broken")->bounds;
  EXPECT_EQ((Size{cage.width, cage.height}), (Size{148, 103}));
  EXPECT_FALSE(game.sees("cage_top"));
  EXPECT_FALSE(game.sees("bottom"));
  EXPECT_LT(drawnAt("cage_broken"), drawnAt("char_main_happy"));
  EXPECT_LT(drawnAt("cage_broken"), drawnAt("mini_monster_happy"));
  EXPECT_EQ(std::ranges::count(seen, "mini_monster_happy", frameOf), 6);
}

TEST_F(Cutscenes, TheMapPlaysAStoryUntilItHasBeenWatchedToItsEnd) {
  // Opens the map of world 3 with the details of level 14 showing, waits for it to settle and
  // presses play.
  const auto pressPlay = [&] {
    game.services.enterWorld(3);
    gotoLevelSelect(game.game.context, {.world = 3, .showLevelInfo = true, .showLevelId = 14}, {});
    game.wait(1500);
    game.tapOn("play");
  };
  const auto watched = [&] { return game.services.files.getTextFile("watchedCutscene5"); };

  pressPlay();
  // Drops the sounds of the first press, so that what follows shows whether a second press or the
  // back key still reaches the map under the story.
  game.takeEvents("sound");
  game.tapOn("play");
  game.back();
  game.wait(2000);
  EXPECT_THAT(game.takeEvents("sound"), testing::IsEmpty());
  EXPECT_EQ(background(), "background_3");

  ASSERT_TRUE(game.waitUntil([&] { return scene() == "scenes.game"; }));
  // Reaching the game is not enough: the story counts as watched a little later, within the wait
  // below.
  EXPECT_FALSE(watched());
  game.wait(1300);  // the map is gone before the cover is
  EXPECT_TRUE(watched());

  // Once watched, the story is left out, and play leads straight into the game with nothing on the
  // overlay layer.
  pressPlay();
  EXPECT_EQ(scene(), "scenes.game");
  EXPECT_EQ(background(), "");
}

// The atlases come at the device's scale, and every object still shows at its 1x size.
TEST(CutsceneScale, TheSameSceneLooksTheSameSizeAtEveryScale) {
  for (const auto& [width, height] : {std::pair{320, 480}, {640, 1136}, {1536, 2048}}) {
    SCOPED_TRACE(width);
    // Each screen gets a device and a game of its own. The sizes expected below do not depend on
    // its width, so they are in the game's units and not in pixels.
    TestDevice device{{.pixelWidth = width, .pixelHeight = height}};
    TestGame game(device);
    game.game.cutscenes.init(2, /*skipFadeIn=*/false);
    game.wait(8000);  // the aliens have landed, and everyone has taken fright
    EXPECT_FLOAT_EQ(game.find("mini_monster_scared")->bounds.width, 0.46f * 68);
    EXPECT_FLOAT_EQ(game.find("alien_green_angry")->bounds.height, 66);
  }
}

}  // namespace
}  // namespace zubbly
