#include "board/bare_board.h"
#include "board/rules/random_paths.h"

namespace zubbly {
namespace {

TEST(ForcedPath, PaintsThreeAliensAndMayPassAGhostOnTheWay) {
  BoardState board = cellsOf({{"HGggg", "#####"}});
  Random random(1);
  ASSERT_TRUE(layForcedPath(board, FrameId::Red, random));
  for (int col = 1; col < 5; ++col) EXPECT_TRUE((board[{0, col}].changedToMakeMove)) << col;
  EXPECT_EQ((board[{0, 1}].frameId), FrameId::Ghost);
  for (int col = 2; col < 5; ++col) EXPECT_EQ((board[{0, col}].frameId), FrameId::Red) << col;
}

TEST(ForcedPath, KeepsWhatAFailedAttemptPaintedOutOfLaterOnes) {
  BoardState board = cellsOf({{"Hgg#"}});
  Random random(1);
  EXPECT_FALSE(layForcedPath(board, FrameId::Red, random));
  for (int col = 1; col < 3; ++col) {
    EXPECT_EQ((std::pair(board[{0, col}].frameId, board[{0, col}].changedToMakeMove)),
              std::pair(FrameId::Red, true));
  }
}

// What the idle animations say over two minutes of a board left alone.
int voicesOver(BareBoard& bare, const std::function<bool(std::string_view)>& isVoice) {
  bare.game.takeEvents("sound");
  bare.game.wait(120'000);
  return static_cast<int>(std::ranges::count_if(bare.game.takeEvents("sound"), isVoice));
}

TEST(IdleAnimations, EveryCellButAFrozenOneTakesItsTurn) {
  const auto isMini = [](std::string_view sound) { return sound == "miniSave"; };
  const auto isAlien = [](std::string_view sound) { return sound.starts_with("ai"); };

  BareBoard free({{"MHggg", "#####"}});
  EXPECT_GT(voicesOver(free, isMini), 0);

  BareBoard frozen({{"MHggg", "#####"}, {"*....", "....."}});
  EXPECT_EQ(voicesOver(frozen, isMini), 0);

  // Only the holes are left to fidget, unseen but heard.
  BareBoard holes({{"Hggg##"}, {".***.."}});
  holes.board.chargePower(1);
  EXPECT_GT(voicesOver(holes, isAlien), 0);

  // A finger on the hero keeps him from fidgeting, but not from being heard.
  BareBoard held({{"Hggg"}});
  held.drag({{0, 0}});
  EXPECT_GT(voicesOver(held, [](std::string_view sound) { return sound == "mcCute"; }), 0);
}

}  // namespace
}  // namespace zubbly
