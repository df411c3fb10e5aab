#include "board/bare_board.h"

namespace zubbly {
namespace {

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
}

}  // namespace
}  // namespace zubbly
