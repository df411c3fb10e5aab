#include "scenes/menu/island_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "engine/text.h"
#include "scenes/menu/world_list.h"
#include "ui/fonts.h"

namespace zubbly {

// The places in this file are those of a 320 by 568 screen, with x measured from its middle.
struct IslandSpot {
  int page;
  int world;
  Vec2 place;
  Size size;
  int cloudBlockers;  // while it is locked
};

namespace {

constexpr Size drawnFor{320, 568};
constexpr float barHeight = 90;
constexpr Size smallIsland{190, 170};
constexpr int comingWorld = 7;

// Lowest first: where two pictures overlap, a tap should go to the shore of the upper island
// rather than to the empty sky of the lower.
constexpr auto islands = std::to_array<IslandSpot>({
    {1, 1, {0, 318}, {320, 290}, 0},
    {2, 3, {-60, 396}, smallIsland, 2},
    {2, 8, {64, 262}, smallIsland, 1},
    {2, 4, {-62, 132}, smallIsland, 1},
    {3, 6, {60, 396}, smallIsland, 1},
    {3, 2, {-64, 264}, smallIsland, 1},
    {3, 5, {60, 136}, smallIsland, 2},
    {4, comingWorld, {0, 264}, {320, 290}, 3},
});

struct BoatSpot {
  int page;
  Vec2 place;
  bool mirrored = false;
};

constexpr auto boats = std::to_array<BoatSpot>({
    {1, {-122, 482}},
    {2, {104, 420}},
    {3, {-104, 424}},
    {4, {-104, 452}},
    {4, {110, 116}, true},
});

// From the middle of a small island. The clouds hide its hero and leave its landmark in view.
struct CloudSpot {
  Vec2 offset;
  float scale;
};

constexpr auto clouds =
    std::to_array<CloudSpot>({{{4, 31}, 1}, {{-50, 2}, 0.8f}, {{56, -16}, 0.8f}});
constexpr Vec2 logoPlace{0, 106};
constexpr Vec2 padOffset{4, 34};
constexpr Size padSize{76, 32};
constexpr Vec2 comingSoonOffset{0, 108};  // the signboard in the picture

// The sea is what gives on a screen of another shape...
Vec2 onScreen(const Screen& screen, Vec2 place) {
  return {screen.centre().x + place.x * screen.width / drawnFor.width,
          place.y * (screen.height - barHeight) / (drawnFor.height - barHeight)};
}

// ...and the islands shrink only where it is too short for them; a wider one spares them some.
float fittingScale(const Screen& screen) {
  const float shortness = screen.height / drawnFor.height;
  const float spareWidth = screen.width / drawnFor.width - 1;
  return std::min(1.0f, shortness + spareWidth / 2);
}

}  // namespace

IslandPages::IslandPages(const WorldList& worlds, SheetRef sheet, IslandWiring wireIsland)
    : worlds_(worlds),
      sheet_(std::move(sheet)),
      boat_(makeSequences(
          sheet_,
          {{.name = "boat", .count = 15, .time = 800, .loopCount = SpriteSequence::loopForever}})),
      wireIsland_(std::move(wireIsland)) {}

void IslandPages::fill(Group& contents, int page) const {
  const Screen& screen = contents.engine().screen();
  for (const IslandSpot& spot : islands) {
    if (spot.page == page) addIsland(contents, spot);
  }
  for (const BoatSpot& spot : boats) {
    if (spot.page != page) continue;
    auto& boat = contents.addAt<Sprite>(onScreen(screen, spot.place), boat_);
    boat.xScale = spot.mirrored ? -1 : 1;
    boat.play();
  }
  if (page == 1) {
    contents.addAt<FrameImage>(onScreen(screen, logoPlace), sheet_, "logo@4x")
        .setScale(fittingScale(screen));
  }
}

void IslandPages::addIsland(Group& contents, const IslandSpot& spot) const {
  const Screen& screen = contents.engine().screen();
  const WorldEntry& entry = worlds_.entry(spot.world);
  auto& group = contents.addAt<Group>(onScreen(screen, spot.place));
  group.setScale(fittingScale(screen));
  auto& island = group.add<Image>(fmt::format("images/menu/{}.png", entry.image), spot.size);

  if (!entry.active) {
    const float spread = spot.size.width / smallIsland.width;
    for (int i = spot.cloudBlockers - 1; i >= 0; --i) {
      group.addAt<FrameImage>(clouds.at(i).offset * spread, sheet_, "cloudBlocker")
          .setScale(clouds.at(i).scale);
    }
    if (entry.stars > 0) {
      group.addAt<Image>(padOffset, fmt::format("images/menu/pad{}.png", entry.stars), padSize);
    }
  }
  if (spot.world == comingWorld) {
    group.addAt<BitmapText>(comingSoonOffset, fonts::speech, "Coming\nSoon!", 26,
                            TextLayout{.lineSpacing = 0.85f});
  } else {
    wireIsland_(island, spot.world);
  }
}

}  // namespace zubbly
