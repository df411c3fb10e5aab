#include <gmock/gmock.h>

#include "engine/canvas.h"
#include "engine/random.h"
#include "platform/desktop/changed_area.h"
#include "platform/desktop/kept_picture.h"
#include "platform/desktop/sdl_graphics.h"
#include "platform/sandbox/virtual_host.h"

namespace zubbly {
namespace {

constexpr Size content{60, 90};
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
    SDL_RenderFlush(renderer.get());
    const auto* first = static_cast<const Uint32*>(surface->pixels);
    std::vector<Uint32> colours(first, first + surface->w * surface->h);
    for (Uint32& colour : colours) colour &= 0xffffff;
    return colours;
  }

  SdlPtr<SDL_Surface> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 114, 150, 32, SDL_PIXELFORMAT_XRGB8888)};
  SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

TEST(PartialRedraw, CoversOnlyWhatCameWentOrChanged) {
  const Box back{{0, 0, 60, 90}, Colour::black()};
  const Box small{{10, 10, 5, 5}, Colour::white()};
  const Box moved{{12, 10, 5, 5}, Colour::white()};
  const Box front{{40, 70, 10, 10}, Colour::white()};
  const DrawList before = frameOf({back, small, front});
  EXPECT_TRUE(changedArea(before, before).empty());
  EXPECT_EQ(changedArea(before, frameOf({back, front})), small.area);
  EXPECT_EQ(changedArea(before, frameOf({back, moved, front})), (Rect{10, 10, 7, 5}));
}

TEST(PartialRedraw, GivesTheSamePictureAsDrawingEverything) {
  RecordingConsole console;
  SdlGraphics graphics(console, SdlGraphics::Decoding::OnDemand);
  const Surface whole;
  const Surface partial;
  KeptPicture kept(graphics);
  Random random(1, 1);
  std::vector<Box> boxes;
  DrawList shown;
  for (int turn = 0; turn < 200; ++turn) {
    const auto anyPlace = [&](int end) { return boxes.begin() + random.between(0, end); };
    const auto count = [&] { return static_cast<int>(boxes.size()); };
    if (count() > 8) boxes.erase(anyPlace(count() - 1));
    const float side = turn % 20 == 0 ? 80 : 9;
    boxes.insert(anyPlace(count()), {{random.uniform(-5, 30), random.uniform(-5, 40), side, side},
                                     {random.uniform(0, 1), 0.5f, 0, 0.5f}});

    const DrawList frame = frameOf(boxes);
    graphics.draw(*whole.renderer, frame, viewport);
    kept.draw(*partial.renderer, frame, viewport, changedArea(shown, frame));
    shown = frame;
    ASSERT_TRUE(partial.pixels() == whole.pixels()) << "turn " << turn;
  }
}

}  // namespace
}  // namespace zubbly
