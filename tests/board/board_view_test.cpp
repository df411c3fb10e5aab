#include "board/bare_board.h"
#include "engine/survey.h"

namespace zubbly {
namespace {

// The first letters of the frames of the pictures in the group, from back to front.
std::vector<std::string> framesSeen(const Group& group) {
  std::vector<std::string> frames;
  for (const SeenObject& seen : survey(group)) frames.push_back(seen.appearance.frame.substr(0, 4));
  return frames;
}

TEST(BoardView, AStartingIceCubeCoversTheAliensUpToItsOwnAndNotThePiecesAfter) {
  BareBoard bare({{"gg", "gg", "gH"}, {"..", ".*", ".."}});
  const auto frames = framesSeen(bare.board.boardGroup());
  // The hero reaches up into the frozen cell, and stands in front of its ice.
  const auto ice = std::ranges::find(frames, "iceC");
  EXPECT_EQ(ice - frames.begin(), 4);
  EXPECT_EQ(std::ranges::count(ice, frames.end(), "hero"), 1);
}

TEST(BoardView, TheWalkingHeroPassesInFrontOfTheIceThatAnIceAlienLeft) {
  TestLevel level({"Hgggg", "##Igg"}, {".....", "....."});
  level.record.gameMode = GameMode::Points;
  level.record.tileTypes = 1;
  BareBoard bare(level);
  for (int time = 0; time < 40 && !bare.cells.isFrozen({1, 2}); ++time) {
    bare.restart(level);
    bare.play(alongRow(0, 4));
  }
  ASSERT_TRUE(bare.cells.isFrozen({1, 2}));

  // Wherever the ice alien went, a charged power lets the hero's path cross the ice it left.
  const Cell iceAlien = bare.cells.cellsHolding(TileType::IceAlien).at(0);
  Path path{{0, 3}, {1, 3}, {1, 2}, {0, 2}, {0, 1}};
  std::erase(path, iceAlien);
  ASSERT_EQ(path.size(), 4);
  bare.board.chargePower(1);
  bare.settle();
  bare.drag(path);
  bare.lift();
  bare.game.wait(100);
  const auto frames = framesSeen(bare.board.boardGroup());
  const auto ice = std::ranges::find(frames, "iceC");
  ASSERT_NE(ice, frames.end());
  EXPECT_EQ(std::ranges::count(ice, frames.end(), "hero"), 1);
}

}  // namespace
}  // namespace zubbly
