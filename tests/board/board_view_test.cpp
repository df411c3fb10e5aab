#include "board/bare_board.h"
#include "engine/survey.h"

namespace zubbly {
namespace {

TEST(BoardView, AStartingIceCubeCoversTheAliensUpToItsOwnAndNotThePiecesAfter) {
  BareBoard bare({{"gg", "gg", "gH"}, {"..", ".*", ".."}});
  std::vector<std::string> frames;
  for (const SeenObject& seen : survey(bare.board.boardGroup())) {
    frames.push_back(seen.appearance.frame.substr(0, 4));
  }
  // The hero reaches up into the frozen cell, and stands in front of its ice.
  const auto ice = std::ranges::find(frames, "iceC");
  EXPECT_EQ(ice - frames.begin(), 4);
  EXPECT_EQ(std::ranges::count(ice, frames.end(), "hero"), 1);
}

}  // namespace
}  // namespace zubbly
