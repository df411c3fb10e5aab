/*
 * Loads the layout of each world from the game's own resources and checks its nodes and features,
 * then damages the layout of world 5 in one place at a time and expects readWorldLayout to name
 * the fault.
 */
#include "catalogue/world_layout.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/test_game.h"

namespace zubbly {
namespace {

using Json = nlohmann::json;

class WorldLayouts : public testing::Test {
 protected:
  TestDevice device;
  Resources resources{device.folders.resources, device.graphics, Screen::forPixels(640, 1136)};
};

TEST_F(WorldLayouts, EveryWorldHasItsNodesAndAMessToCleanAway) {
  for (int world = 1; world <= worldCount; ++world) {
    const WorldLayout layout = loadWorldLayout(resources, world);
    // Odd worlds have 30 nodes and even ones 20.
    const int nodes = world % 2 == 1 ? 30 : 20;
    EXPECT_EQ(std::ssize(layout.levels), nodes) << world;
    int cleanable = 0;
    for (const WorldFeature& feature : layout.features) {
      EXPECT_LE(feature.levelClean, nodes) << world;
      // Asks what is clean once the last node is reached; a levelClean above the node count could
      // not be met.
      cleanable += feature.cleaned(nodes) ? 1 : 0;
    }
    EXPECT_GT(cleanable, 0) << world;
  }
}

TEST_F(WorldLayouts, ABrokenLayoutIsRefusedWithItsFault) {
  // Places are JSON pointers and count from 0, so /levels/1 is node 2.
  const struct {
    const char* place;
    Json value;
    const char* fault;
  } cases[] = {{"/features/0/frame", 500, "has no frame 500"},
               {"/features/0/sheets", 9, "no sheet set 9"},
               {"/features/0/animID", "fish", "must be sprites"},
               {"/sprites/0/0/count", 99, "has no frame"},
               {"/sprites/0/1/name", "other", "has no run \"rainbow\""},
               {"/levels/1/id", 7, "node 2 must have the id 2"},
               {"/levels/0/y", -9000, "lies off the tiles"}};
  for (const auto& each : cases) {
    // Read afresh each time, so that faults do not add up.
    Json layout = resources.json("worlds/world5.json");
    layout[Json::json_pointer(each.place)] = each.value;
    EXPECT_THAT([&] { readWorldLayout(resources, layout); },
                testing::ThrowsMessage<ResourceError>(testing::HasSubstr(each.fault)));
  }
}

}  // namespace
}  // namespace zubbly
