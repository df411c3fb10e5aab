#include "board/board_sequences.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace zubbly {
namespace {

// The table counts frames, so a frame added to a sheet shifts every run after it, down to the last.
TEST(BoardSequences, TheLastRunOfEachSheetEndsOnItsLastFrame) {
  TestDevice device;
  TestGame game(device);
  for (const int hero : {1, 2, 3}) {
    game.services.player.chosenCharacter = hero;
    game.services.sheets.updateCharacterSheets();
    const SequencesRef table = loadBoardSequences(game.engine.resources(), game.services.sheets);
    for (const char* name : {"select5", "select2", "selectGhost", "munchSheild3", "powerupSparkle3",
                             "steam", "line1", "teleport19"}) {
      const SpriteSequence* run = table->find(name);
      ASSERT_NE(run, nullptr) << name;
      EXPECT_EQ(run->frameAt(run->length()), run->sheet->frameCount()) << name << ", hero " << hero;
    }
  }
}

}  // namespace
}  // namespace zubbly
