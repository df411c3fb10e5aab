#include "ui/friend_picture.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace zubbly {
namespace {

const std::string maya = "https://graph.example.org/1001/picture?type=normal";

class FriendPictureTest : public testing::Test {
 protected:
  FriendPicture& show(const std::string& address, const std::string& playerId) {
    return game.engine.overlayLayer().addAt<FriendPicture>(
        {100, 100}, game.services.pictures, FriendScoreRow{.image = address, .playerId = playerId},
        34);
  }

  TestDevice device;
  TestGame game{device};
};

TEST_F(FriendPictureTest, ItAppearsOnArrivalUnlessItsPlaceHasGone) {
  show(maya, "A1");
  show(maya, "B2").remove();
  game.wait(200);
  EXPECT_TRUE(exists(device.folders.caches / "A1.jpg"));
  EXPECT_TRUE(game.sees("A1.jpg"));
  EXPECT_FALSE(game.sees("B2.jpg"));
}

TEST_F(FriendPictureTest, AHostileOrDeadRowOnlyWritesAConsoleLine) {
  show(maya, "../escaped");
  show("file:///etc/passwd", "A1");
  show("https://elsewhere.example.org/a.jpg", "A1");
  show("", "A1");  // has no picture, which is no failure
  game.wait(200);
  EXPECT_THAT(device.console.lines, testing::Contains("Network error - download failed").Times(3));
  EXPECT_TRUE(is_empty(device.folders.caches));
  EXPECT_FALSE(exists(device.documents.path() / "escaped.jpg"));
}

}  // namespace
}  // namespace zubbly
