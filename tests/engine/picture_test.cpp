/*
 * Checks what gets drawn without opening a window: the content area and image scale of a screen,
 * then frames, sprites and text as they appear in the draw list or in their own sizes. Two tests
 * look at resources on disk, and the last at cutting UTF-8 text.
 */
#include <filesystem>
#include <set>

#include "engine/engine_test.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/utf8.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

class Pictures : public EngineTest {
 protected:
  // Frames "a", "b", ...: 20 x 10 pixels, trimmed from the lower right of a box of 40 x 40.
  static SheetRef sheet(std::string image, int frames, float unitsPerPixel) {
    SheetDescriptor descriptor{.sheet = {{}, 64, 64}};
    for (int i = 0; i < frames; ++i) {
      descriptor.sheet.frames.push_back({{0, 0, 20, 10}, {20, 30}, {40, 40}});
      // Frame numbers count from 1.
      descriptor.frameIndex[std::string(1, static_cast<char>('a' + i))] = i + 1;
    }
    // The texture is empty, as only the positions and names of the frames matter here.
    return std::make_shared<ImageSheet>(image, std::make_shared<Texture>(), descriptor,
                                        unitsPerPixel);
  }

  DrawList drawn() const {
    DrawList list;
    engine.draw(list);
    return list;
  }
};

TEST(Screens, GetTheirContentAreaAndImageScale) {
  // The content is at least 320 x 480. 1080 x 1920 gives 320 wide and 568.9 high, rounded up to
  // 569. 768 x 1024 would be only 427 high at that width, so its height stays 480 and its width
  // grows to 360.
  const struct {
    int pixelWidth, pixelHeight;
    Size content;
    std::string_view suffix;
  } cases[] = {{320, 480, {320, 480}, ""},      {640, 960, {320, 480}, "@2x"},
               {640, 1136, {320, 568}, "@2x"},  {1080, 1920, {320, 569}, "@2x"},
               {480, 800, {320, 534}, "@2x"},   {768, 1024, {360, 480}, "@2x"},
               {1536, 2048, {360, 480}, "@4x"}, {1280, 2272, {320, 568}, "@4x"}};
  for (const auto& [pixelWidth, pixelHeight, content, suffix] : cases) {
    const Screen screen = Screen::forPixels(pixelWidth, pixelHeight);
    EXPECT_EQ(screen.size(), content) << pixelWidth;
    EXPECT_EQ(screen.scaleSuffix, suffix) << pixelWidth;
  }
}

// A screen that lacks its own scale of a picture quietly takes a smaller one, and blurs it.
TEST(Screens, FindEveryPictureOfTheGameInAllThreeScales) {
  const std::filesystem::path resources(ZUBBLY_RESOURCES);
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
    const auto extension = entry.path().extension();
    if (extension == ".png" || extension == ".jpg") {
      // Relative paths with forward slashes, so that the folder test below works on every
      // platform.
      files.insert(entry.path().lexically_relative(resources).generic_string());
    }
  }
  std::vector<std::string> missing;
  for (const std::string& file : files) {
    // The test accounts' profile pictures stand for downloads, which come in one size.
    if (file.find('@') != std::string::npos || file.starts_with("images/sandbox/")) continue;
    const auto dot = file.rfind('.');
    for (const std::string_view suffix : {"@2x", "@4x"}) {
      const std::string scaled = file.substr(0, dot) + std::string(suffix) + file.substr(dot);
      if (!files.contains(scaled)) missing.push_back(scaled);
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Pictures, ATrimmedFrameKeepsItsPlaceInItsBoxAtAnyScale) {
  const auto& image = layer.addAt<FrameImage>({100, 100}, sheet("one", 1, 0.5f), "a");
  // At half a unit per pixel the box is 20 units wide and centred on 100, so it starts at 90. The
  // trim of (20, 30) pixels moves the picture by (10, 15) to (100, 105), and its 20 x 10 pixels
  // end at (110, 110).
  EXPECT_EQ(image.bounds(), (Rect{90, 90, 20, 20}));
  const DrawList list = drawn();
  EXPECT_EQ(list.vertices.at(0).position, (Vec2{100, 105}));
  EXPECT_EQ(list.vertices.at(2).position, (Vec2{110, 110}));
}

TEST_F(Pictures, ASpritePlaysRunsOfSeveralSheetsAndReportsTheirEndsOnce) {
  auto& sprite = layer.add<Sprite>(
      makeSequences(sheet("own", 3, 1), {{.name = "once", .count = 3, .time = 300},
                                         {.name = "loop",
                                          .frames = {2, 1},
                                          .time = 200,
                                          .loopCount = 0,
                                          .sheet = sheet("other", 2, 1)}}));
  const auto shown = [&] { return sprite.appearance()->image + sprite.appearance()->frame; };
  sprite.onEnded = note("ended");
  // "once" shows each frame for 100 ms, so 150 ms falls in its second. Its end at 300 ms starts
  // "loop", which opens with frame 2, the "b" of the other sheet. 1100 ms later, five rounds of
  // 200 ms and half a round have passed, so "a" shows. A loopCount of 0 repeats without end, hence
  // the single "ended".
  sprite.play("once", [&] { sprite.play("loop"); });
  wait(150);
  EXPECT_EQ(shown(), "ownb");
  wait(150);
  EXPECT_EQ(shown(), "otherb");
  wait(1100);
  EXPECT_EQ(shown(), "othera");
  EXPECT_THAT(log, ElementsAre("ended"));
}

TEST_F(Pictures, AFrameDiffersFromTheLastOnlyWhenSomethingVisibleHasChanged) {
  auto& text = layer.addAt<SystemText>({100, 100}, bubbleBold, "Munch", 20);
  auto& offScreen = layer.addAt<Rectangle>({-100, 0}, Size{10, 10});
  const DrawList before = drawn();
  // Still left of the screen after the move, so the draw list stays equal.
  offScreen.y = 50;
  EXPECT_EQ(drawn(), before);
  text.setText("Lunch");
  EXPECT_NE(drawn(), before);
}

TEST_F(Pictures, TextWrapsOrShrinksToItsWidth) {
  const std::string words = "one two three four five six";
  const auto& wrapped = layer.add<BitmapText>(fonts::body, words, 20, TextLayout{.wrapWidth = 110});
  EXPECT_LE(wrapped.width, 110);
  // Two lines of 20.
  EXPECT_EQ(wrapped.height, 40);
  const auto& shrunk = layer.add<BitmapText>(fonts::body, words, 20, TextLayout{.fitWidth = 50});
  EXPECT_FLOAT_EQ(shrunk.width, 50);
}

TEST_F(Pictures, AMissingResourceIsNamed) {
  EXPECT_THAT([&] { layer.add<Image>("images/nothing.png", Size{}); },
              testing::ThrowsMessage<ResourceError>(testing::HasSubstr("images/nothing.png")));
}

TEST(Utf8, NamesAreCutBetweenCharacters) {
  // ë and ü take two bytes each, so "Zoë Mü" fills the 8 exactly. Seven bytes would split the
  // second emoji, which is dropped whole. A text within the limit comes back as it is, even with
  // an unfinished character at its end.
  EXPECT_EQ(firstBytes("Zoë Müller", 8), "Zoë Mü");
  EXPECT_EQ(firstBytes("🙂🙂", 7), "🙂");
  EXPECT_EQ(firstBytes("ab\xE2", 8), "ab\xE2");
}

}  // namespace
}  // namespace zubbly
