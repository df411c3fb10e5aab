/*
 * Tests how a screen is redrawn only where it changed. Lists of coloured boxes serve as frames:
 * changedAreas compares two of them and gives the areas to draw again, and holdingSlowMovers gives
 * a frame in which boxes that slid by less than a pixel stay where they were shown. The last test
 * runs the whole chain in memory over 200 random frames and compares the result with a full
 * redraw, pixel by pixel.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "engine/canvas.h"
#include "engine/random.h"
#include "platform/desktop/changed_area.h"
#include "platform/desktop/kept_picture.h"
#include "platform/desktop/sdl_graphics.h"
#include "platform/sandbox/virtual_host.h"

namespace zubbly {
namespace {

constexpr Size content{60, 90};
// The 60 by 90 units of content fill 100 by 150 pixels, so a pixel is 0.6 units. On a surface 114
// wide this leaves a bar of 7 pixels on either side.
constexpr Rect viewport{7, 0, 100, 150};

struct Box {
  Rect area;
  Colour colour;
};

DrawList frameOf(const std::vector<Box>& boxes) {
  DrawList list;
  Canvas canvas(list, content, Colour::white());
  for (const auto& [area, colour] : boxes) canvas.quad({}, area, nullptr, {}, colour);
  return list;
}

// A screen in memory.
struct Surface {
  std::vector<Uint32> pixels() const {
    // Drawing may still be queued in the renderer, so the pixels are complete only after a flush.
    SDL_RenderFlush(renderer.get());
    const auto* first = static_cast<const Uint32*>(surface->pixels);
    // Copying the picture in one run relies on rows without padding between them.
    std::vector<Uint32> colours(first, first + surface->w * surface->h);
    // The top byte of XRGB8888 carries no colour and could differ between equal pictures.
    for (Uint32& colour : colours) colour &= 0xffffff;
    return colours;
  }

  // Declared before the renderer, which draws into it and has to be destroyed first.
  SdlPtr<SDL_Surface> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 114, 150, 32, SDL_PIXELFORMAT_XRGB8888)};
  SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

float extentOf(const std::vector<Rect>& areas) {
  float covered = 0;
  for (const Rect& area : areas) covered += area.width * area.height;
  return covered;
}

// One area must hold the whole change; a change split between two areas does not count.
bool covers(const std::vector<Rect>& areas, const Rect& change) {
  return std::ranges::any_of(
      areas, [&change](const Rect& area) { return area.intersection(change) == change; });
}

TEST(PartialRedraw, CoversOnlyWhatCameWentOrChanged) {
  const Box back{{0, 0, 60, 90}, Colour::black()};
  const Box small{{10, 10, 5, 5}, Colour::white()};
  const Box moved{{12, 10, 5, 5}, Colour::white()};
  const Box front{{40, 70, 10, 10}, Colour::white()};
  const DrawList before = frameOf({back, small, front});
  EXPECT_TRUE(changedAreas(before, before).empty());
  EXPECT_THAT(changedAreas(before, frameOf({back, front})), testing::ElementsAre(small.area));
  // The box spans 10 to 15 before and 12 to 17 after, so the area around both is 7 wide.
  EXPECT_THAT(changedAreas(before, frameOf({back, moved, front})),
              testing::ElementsAre(Rect{10, 10, 7, 5}));
}

// As the menu's clouds at the top and its boat at the bottom.
TEST(PartialRedraw, KeepsChangesFarApartInAreasOfTheirOwn) {
  const Box back{{0, 0, 60, 90}, Colour::black()};
  const Box top{{0, 0, 60, 6}, Colour::white()};
  const Box topMoved{{-1, 0, 60, 6}, Colour::white()};
  const Box bottom{{5, 80, 6, 6}, Colour::white()};
  const Box bottomMoved{{5, 81, 6, 6}, Colour::white()};
  const Box beside{{12, 80, 6, 6}, Colour::white()};
  const Box besideMoved{{13, 80, 6, 6}, Colour::white()};
  const DrawList before = frameOf({back, top, bottom, beside});

  const auto apart = changedAreas(before, frameOf({back, topMoved, bottomMoved, besideMoved}));
  ASSERT_EQ(apart.size(), 2u);
  // The lower boxes lie so close together that their changes share an area: from 5 to 19 across
  // and from 80 to 87 down, which is 14 by 7.
  for (const Rect& change : {Rect{-1, 0, 61, 6}.intersection(back.area), Rect{5, 80, 14, 7}}) {
    EXPECT_TRUE(covers(apart, change)) << change.top;
  }
  // The two changes cover 360 + 98 = 458 units, under the limit of 1080. A single area around both
  // would cover 60 * 87 = 5220.
  EXPECT_LT(extentOf(apart), 0.2f * 60 * 90);
}

TEST(PartialRedraw, LeavesWhatSlidesLessThanAPixelWhereItWasShown) {
  constexpr Vec2 pixel{0.6f, 0.6f};
  const Box back{{0, 0, 60, 90}, Colour::black()};
  const auto at = [](float left, float alpha = 1) {
    return Box{{left, 10, 10, 5}, Colour::white().faded(alpha)};
  };
  const DrawList shown = frameOf({back, at(10)});
  EXPECT_EQ(holdingSlowMovers(shown, frameOf({back, at(10.5f)}), pixel), shown);
  EXPECT_EQ(holdingSlowMovers(shown, frameOf({back, at(9.5f)}), pixel), shown);

  struct Case {
    const char* what;
    std::vector<Box> after;
  };
  const Case drawn[] = {
      {"a whole pixel", {back, at(10.6f)}},
      {"sliding as it fades", {back, at(10.2f, 0.5f)}},
      // Two halves of one picture, one of which jumps back to the start as the other slides on.
      {"beside a jump", {back, at(10.2f), at(40)}},
  };
  const DrawList halves = frameOf({back, at(10), at(20)});
  for (const auto& [what, after] : drawn) {
    const DrawList frame = frameOf(after);
    // The case of three boxes is the one with the jump: from 10 and 20, one half slides to 10.2
    // and the other lands at 40.
    const DrawList& before = after.size() == 3 ? halves : shown;
    EXPECT_EQ(holdingSlowMovers(before, frame, pixel), frame) << what;
  }
}

class PartialRedrawOnto : public testing::TestWithParam<KeptPicture::Keeper> {};

// Boxes jump, slide, come and go in several places at once, some by less than a pixel.
TEST_P(PartialRedrawOnto, GivesTheSamePictureAsDrawingEverything) {
  RecordingConsole console;
  SdlGraphics graphics(console, SdlGraphics::Decoding::OnDemand);
  const Surface whole;
  const Surface partial;
  KeptPicture kept(graphics, GetParam());
  // A fixed seed gives the same boxes in each run, so a turn that fails can be repeated.
  Random random(1, 1);
  const auto anyBox = [&random](float side) {
    return Box{{random.uniform(-5, 55), random.uniform(-5, 85), side, side},
               {random.uniform(0, 1), 0.5f, 0, 0.5f}};
  };
  std::vector<Box> boxes;
  for (int i = 0; i < 8; ++i) boxes.push_back(anyBox(6));
  DrawList shown;
  const Vec2 pixel{content.width / viewport.width, content.height / viewport.height};
  for (int turn = 0; turn < 200; ++turn) {
    const auto anyPlace = [&] { return random.between(0, static_cast<int>(boxes.size()) - 1); };
    for (int jumps = 0; jumps < 2; ++jumps) boxes[anyPlace()] = anyBox(6);
    for (Box& box : boxes | std::views::take(3)) box.area.left += 0.25f;
    if (turn % 10 == 0) {
      boxes.erase(boxes.begin() + anyPlace());
      // One box left just before, so there are eight again, in a new drawing order. Every
      // twentieth turn the newcomer is wider than the whole content.
      boxes.insert(boxes.begin() + anyPlace(), anyBox(turn % 20 == 0 ? 80 : 6));
    }

    const DrawList frame = holdingSlowMovers(shown, frameOf(boxes), pixel);
    graphics.draw(*whole.renderer, frame, viewport);
    kept.draw(*partial.renderer, frame, viewport, changedAreas(shown, frame));
    // Remembers the held frame and not the true one, so small slides add up. At 0.25 a turn a box
    // can be held twice and is drawn anew on the third turn, when 0.75 exceeds the 0.6 of a pixel.
    shown = frame;
    ASSERT_TRUE(partial.pixels() == whole.pixels()) << "turn " << turn;
  }
}

INSTANTIATE_TEST_SUITE_P(, PartialRedrawOnto,
                         testing::Values(KeptPicture::Keeper::Texture,
                                         KeptPicture::Keeper::BackBuffer),
                         [](const auto& keeper) {
                           return keeper.param == KeptPicture::Keeper::Texture ? "Texture"
                                                                               : "BackBuffer";
                         });

}  // namespace
}  // namespace zubbly
