/*
 * Bakes small made-up drawings, atlases and tunes in a scratch folder and checks the files and the
 * report that come out. The fixture writes sources under one folder, bakeAssets turns them into
 * resources under another, and the helpers read those back as pixels or JSON. Within a test the
 * options, sources and resources persist from one bake to the next, which the tests of repeated
 * bakes rely on.
 */
#include "bake/baker.h"

#include <gmock/gmock.h>
#include <stb_image.h>

#include "bake/image_file.h"
#include "bake/sources.h"
#include "platform/sandbox/scratch_folder.h"

namespace zubbly::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel red{.red = 255, .alpha = 255};
constexpr Pixel blue{.blue = 255, .alpha = 255};

class BakerTest : public testing::Test {
 protected:
  // Both shapes use a paint called "paint", but the dot takes it from palette.svg and the ground
  // from its own file. Repainting the palette therefore changes the dot alone.
  BakerTest() {
    paintPalette("#f00");
    write("cast/shapes.svg", R"svg(<svg>
      <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
      <rect id="dot" x="-2" y="-2" width="4" height="4" fill="url(../palette.svg#paint)"/>
      <rect id="ground" x="-50" y="-50" width="100" height="100" fill="url(#paint)"/>
    </svg>)svg");
  }

  void write(const std::string& name, std::string_view text) {
    writeFile(options_.assets / name, text);
  }

  void paintPalette(std::string_view colour) {
    write("palette.svg", fmt::format(R"(<svg><linearGradient id="paint">
      <stop stop-color="{}"/></linearGradient></svg>)",
                                     colour));
  }

  // `frames` goes inside the braces of "frames", so it is written without its own. `extra` stands
  // before another key, so it must end with a comma unless it is empty. A frame that names no
  // drawing or size gets the dot in a box of 20 by 20.
  BakeReport bakeAtlas(std::string_view frames, std::string_view extra = "") {
    write("cast/a.bake.json", fmt::format(R"({{"atlases": {{"a": {{"sheet": [64, 64], {}
      "defaults": {{"draw": "shapes.svg#dot", "size": [20, 20]}}, "frames": {{{}}}}}}}}})",
                                          extra, frames));
    return bakeAssets(options_);
  }

  bool has(const std::string& name) const { return exists(options_.resources / name); }
  Bitmap image(const std::string& name) const {
    return decodeImage(readFile(options_.resources / name));
  }
  Json json(const std::string& name) const {
    return Json::parse(readFile(options_.resources / name));
  }

  // The values of some fields of a frame of the atlas "a".
  std::vector<int> fields(int number, std::vector<std::string> keys, int scale = 1) const {
    // Frames are numbered from 1 in the sheet but stored from 0. A key that the frame lacks reads
    // as -1.
    const Json frame = json(nameAtScale("a.json", scale))["sheet"]["frames"].at(number - 1);
    std::vector<int> values;
    for (const std::string& key : keys) values.push_back(frame.value(key, -1));
    return values;
  }

  // This must stay above root_ and options_, which are initialised from it in the order of
  // declaration.
  ScratchFolder folder_;
  Path root_ = folder_.path();
  BakeOptions options_{.assets = root_ / "assets", .resources = root_ / "resources"};
};

TEST_F(BakerTest, RefusesAScoreWithAShortBarAndAMisspeltLayer) {
  write("tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF | GAB | cBAG | C4 |\n");
  write("a.bake.json", R"({"tracks": {"tune.mp3": "tune.abc"}, "effects": {"beep.mp3":
    {"loudness": -12, "layers": [{"wave": "sine", "pitch": 440, "length": 50, "decy": 9}]}}})");

  // In 4/4 with quarter notes as the unit, the bar "GAB" holds 3 units where 4 are due. The
  // matcher fixes the order too: the effect's error comes before the tune's.
  EXPECT_THAT(bakeAssets(options_).errors,
              ElementsAre(HasSubstr("decy"), HasSubstr("has 3 time units")));
}

TEST_F(BakerTest, NumbersFramesInByteOrderUnlessListed) {
  const auto frames =
      R"("bossBox": {}, "boss": {}, "_": {}, "Z": {}, "#": {"count": 2, "first": 9})";
  ASSERT_THAT(bakeAtlas(frames).errors, IsEmpty());
  // The run "#" unfolds to "9" and "10". In byte order "10" precedes "9", capitals precede "_",
  // which precedes small letters, and "boss" precedes the longer "bossBox".
  EXPECT_EQ(json("a@4x.json")["frameIndex"].dump(),
            R"({"10":1,"9":2,"Z":3,"_":4,"boss":5,"bossBox":6})");

  bakeAtlas(frames, R"("order": "listed",)");
  EXPECT_EQ(json("a.json")["frameIndex"].dump(),
            R"({"bossBox":1,"boss":2,"_":3,"Z":4,"9":5,"10":6})");
}

TEST_F(BakerTest, DividesRectanglesExactlyAndRoundsBoxesHalfUp) {
  bakeAtlas(R"("line": {"draw": "shapes.svg#ground", "size": [56.25, 19.25]})");
  const std::vector<std::string> sizes{"width", "height", "sourceWidth", "sourceHeight"};
  // At scale 4 the box is exactly 225 by 77, and the rectangle is widened to 228 by 80 so that it
  // divides by 4. At scale 2 the box is 112.5 by 38.5, which rounds up to 113 by 39.
  EXPECT_THAT(fields(1, sizes, 4), ElementsAre(228, 80, 225, 77));
  EXPECT_THAT(fields(1, sizes, 2), ElementsAre(114, 40, 113, 39));
  EXPECT_THAT(fields(1, sizes, 1), ElementsAre(57, 20, 56, 19));
  EXPECT_EQ(json("a@2x.json")["sheet"]["sheetContentWidth"], 128);
  EXPECT_EQ(image("a@2x.png").width(), 128);
}

TEST_F(BakerTest, TrimsARunAndSharesItsIdenticalFrames) {
  bakeAtlas(R"("run_##": {"count": 4, "loop": true,
                          "motion": {"dot": {"x": [0, 8, 0], "ease": "linear"}}})");
  const std::vector<std::string> trimmed{"sourceX", "sourceY", "width", "sourceWidth"};
  // A looping run of 4 samples its motion at 0, 0.25, 0.5 and 0.75, so the dot moves by 0, 4, 8
  // and 4. Centred in 20, the 4 wide dot starts at 8, then at 12, then at 16, which is 32 at scale
  // 2.
  EXPECT_THAT(fields(1, trimmed), ElementsAre(8, 8, 4, 20));
  EXPECT_THAT(fields(2, trimmed), ElementsAre(12, 8, 4, 20));
  EXPECT_THAT(fields(3, trimmed, 2), ElementsAre(32, 16, 8, 40));
  // Once trimmed, frames 1 and 3 hold the same pixels and differ only in their source offset, so
  // they share one place in the sheet.
  EXPECT_EQ(fields(1, {"x", "y"}), fields(3, {"x", "y"}));
}

TEST_F(BakerTest, SurroundsFramesWithTheirOwnColour) {
  bakeAtlas(R"("dot": {}, "tile": {"draw": "shapes.svg#ground", "trim": false})");
  // An untrimmed frame has no sourceX, hence the -1. The tile covers 2 to 21 both ways, so pixel
  // 22, 22 lies just outside its corner.
  ASSERT_THAT(fields(2, {"x", "y", "width", "sourceX"}), ElementsAre(2, 2, 20, -1));
  EXPECT_EQ(image("a.png").at(22, 22), blue);

  const auto dot = fields(1, {"x", "y"});
  int width = 0, height = 0;
  stbi_uc* pixels = stbi_load((options_.resources / "a.png").c_str(), &width, &height, nullptr, 4);
  // The trimmed dot is 4 wide, so this is the first pixel to its right, at four bytes a pixel. It
  // must be red though fully transparent, or smoothing at the edge would mix in another colour.
  const stbi_uc* beside = pixels + 4 * (dot[1] * width + dot[0] + 4);
  EXPECT_THAT(std::vector(beside, beside + 4), ElementsAre(255, 0, 0, 0));
  stbi_image_free(pixels);
}

TEST_F(BakerTest, LeavesNoSeamAtTheEndOfATrimmedBorder) {
  // The ground reaches from -50 to 50, so moving it by -56 leaves its right edge at -6. The frame
  // begins at -10, so a strip 4 wide and 20 high remains, and row 22 is the first below it.
  bakeAtlas(R"("border": {"draw": "shapes.svg#ground", "motion": {"root": {"x": -56}}})");
  ASSERT_THAT(fields(1, {"x", "y", "width", "height"}), ElementsAre(2, 2, 4, 20));
  EXPECT_EQ(image("a.png").at(4, 22), blue);
}

TEST_F(BakerTest, PosesPartsInsideDrawingsFromOtherFiles) {
  write("scene.svg", R"svg(<svg viewBox="0 0 40 20">
    <use id="left" href="cast/shapes.svg#dot" x="10" y="10"/>
    <use href="cast/shapes.svg#dot" x="30" y="10" data-motion='{"dot": {"fill": "#00f"}}'/>
  </svg>)svg");
  // The pivot is the dot's lower right corner, so doubling it stretches the left dot from 8..12 to
  // 4..12 and leaves 12, 12 empty. The path "left dot" must not reach the other dot, which would
  // then cover 26, 6.
  write("scene.bake.json", R"({"pictures": {"scene.png": {"draw": "scene.svg",
    "motion": {"left dot": {"scale": 2, "pivot": [2, 2]}}}}})");
  ASSERT_THAT(bakeAssets(options_).errors, IsEmpty());
  const Bitmap scene = image("scene.png");
  EXPECT_EQ(scene.at(4, 4), red);
  EXPECT_EQ(scene.at(12, 12), Pixel{});
  EXPECT_EQ(scene.at(30, 10), blue);
  EXPECT_EQ(scene.at(26, 6), Pixel{});
}

TEST_F(BakerTest, NamesWhatFailsAndBakesTheRest) {
  write("loop.svg", R"(<svg><g id="loop"><use href="#loop"/></g></svg>)");
  write("levels/one.json", "{}");
  // The 1000 square pixels are (98 + 2) * (8 + 2), so a frame is counted with 2 pixels more each
  // way. "#" starts from 1 when no "first" is given, which is why it clashes with "1".
  const std::pair<const char*, const char*> faults[]{
      {R"("big": {"size": [98, 8], "trim": false})", "does not fit 64 x 64: 1000 square pixels"},
      {R"("lost": "shapes.svg#nothing")", "shapes.svg#nothing"},
      {R"("still": {"motion": "dance"})", "no motion dance"},
      {R"("typo": {"szie": [1, 1]})", "szie"},
      {R"("1": {}, "#": {"count": 2})", "1 is named twice"},
      {R"("loop": "../loop.svg#loop")", "uses itself"},
  };
  for (const auto& [frames, message] : faults) {
    const auto failure = ElementsAre(AllOf(testing::StartsWith("a: "), HasSubstr(message)));
    EXPECT_THAT(bakeAtlas(frames).errors, failure);
    // Nothing has changed since the first bake, so this fails if a broken atlas was remembered as
    // finished.
    EXPECT_THAT(bakeAssets(options_).errors, failure) << "a second bake must fail too";
  }
  EXPECT_TRUE(has("levels/one.json"));
}

TEST_F(BakerTest, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
  write("p.bake.json", R"({"defaults": {"size": [4, 4]},
    "pictures": {"dot.png": "cast/shapes.svg#dot", "ground.jpg": "cast/shapes.svg#ground"}})");
  options_.only = {"dot"};
  EXPECT_EQ(bakeAssets(options_).made, 1);
  options_.only.clear();
  // The dot is already done, so only the ground is made now.
  EXPECT_EQ(bakeAssets(options_).made, 1);
  EXPECT_EQ(bakeAssets(options_).made, 0);

  paintPalette("#00f");
  EXPECT_EQ(bakeAssets(options_).made, 1);
  EXPECT_EQ(image("dot@4x.png").at(8, 8), blue);

  std::filesystem::remove(options_.resources / "ground@2x.jpg");
  // Losing one scale of a picture counts as making that picture once.
  EXPECT_EQ(bakeAssets(options_).made, 1);

  // The new recipe drops the ground and limits the dot to scale 1, so the larger dots must go as
  // well.
  write(
      "p.bake.json",
      R"({"pictures": {"dot.png": {"draw": "cast/shapes.svg#dot", "size": [4, 4], "maxScale": 1}}})");
  bakeAssets(options_);
  EXPECT_THAT(filesUnder(options_.resources), ElementsAre(options_.resources / "dot.png"));
}

TEST_F(BakerTest, AnotherCheckoutTakesFinishedWorkFromTheCache) {
  options_.cache = root_ / "cache";
  bakeAtlas(R"("dot": {})");
  const Bitmap first = image("a@2x.png");

  // Both folders change their paths but not their contents, so a cache that depended on where the
  // sources lie would find nothing here.
  std::filesystem::rename(options_.assets, root_ / "other");
  options_.assets = root_ / "other";
  options_.resources = root_ / "elsewhere";
  const BakeReport report = bakeAssets(options_);
  EXPECT_EQ(report.made, 0);
  EXPECT_EQ(report.fetched, 1);
  EXPECT_EQ(image("a@2x.png"), first);
}

}  // namespace
}  // namespace zubbly::bake
