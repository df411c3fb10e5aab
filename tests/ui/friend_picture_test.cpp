/*
 * Puts friends' pictures on the overlay layer and checks what becomes of the bytes that the
 * sandbox's web serves for them. A good picture is stored in the caches folder under the player's
 * id and then shown. A bad address, id or file leaves a console line and nothing in that folder.
 * Each test lets the download run with game.wait() before it looks at the screen, the folder and
 * the console.
 */
#include "ui/friend_picture.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "support/test_game.h"

namespace zubbly {
namespace {

// Rows may share this address, since the stored file is named after the player id.
const std::string maya = "https://graph.example.org/1001/picture?type=normal";

// Builds one PNG chunk: length, type, data and checksum. The length counts the data alone, but the
// checksum covers the type too, which is why both are joined first.
std::string pngChunk(std::string_view type, std::string_view data) {
  const auto bigEndian = [](std::uint32_t number) {
    return std::string{static_cast<char>(number >> 24), static_cast<char>(number >> 16),
                       static_cast<char>(number >> 8), static_cast<char>(number)};
  };
  const std::string body = std::string(type) + std::string(data);
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  return bigEndian(data.size()) + body + bigEndian(crc);
}

// A whole picture of 30000 x 30000 black pixels, which takes some 110 KB and gigabytes decoded.
std::string decompressionBomb() {
  constexpr int side = 30000;
  // The length is given because the header contains zero bytes, and a plain C string would end at
  // the first. It also holds the side length, as 75 30 in hex, so a change to side has to be made
  // here too.
  const std::string header("\x00\x00\x75\x30\x00\x00\x75\x30\x01\x00\x00\x00\x00", 13);
  std::string row(1 + side / 8 + 1, '\0');  // each row starts with its filter
  // Large enough for the worst case, so the loop below never has to make room for more output.
  std::string pixels(compressBound(row.size() * side), '\0');
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  stream.next_out = reinterpret_cast<Bytef*>(pixels.data());
  stream.avail_out = pixels.size();
  // The same row is fed in again and again, so the pixels, over 110 MB even at one bit each, are
  // never in memory together. Z_FINISH with the last row closes the stream.
  for (int y = 0; y < side; ++y) {
    stream.next_in = reinterpret_cast<Bytef*>(row.data());
    stream.avail_in = row.size();
    deflate(&stream, y + 1 == side ? Z_FINISH : Z_NO_FLUSH);
  }
  pixels.resize(stream.total_out);
  deflateEnd(&stream);
  return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", pixels) +
         pngChunk("IEND", "");
}

class FriendPictureTest : public testing::Test {
 protected:
  // Returns the picture in its layer, so that a test can take it away before the download arrives.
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
  // Removed while its download is still under way, so the answer finds no object to show it.
  show(maya, "B2").remove();
  game.wait(200);
  EXPECT_TRUE(exists(device.folders.caches / "A1.jpg"));
  EXPECT_TRUE(game.sees("A1.jpg"));
  EXPECT_FALSE(game.sees("B2.jpg"));
}

TEST_F(FriendPictureTest, AHostileOrDeadRowOnlyWritesAConsoleLine) {
  // As a file name this id would lead out of the caches folder.
  show(maya, "../escaped");
  show("file:///etc/passwd", "A1");
  show("https://elsewhere.example.org/a.jpg", "A1");
  show("", "A1");  // has no picture, which is no failure
  game.wait(200);
  // One line for each of the first three rows; the empty address writes none.
  EXPECT_THAT(device.console.lines, testing::Contains("Network error - download failed").Times(3));
  EXPECT_TRUE(is_empty(device.folders.caches));
  EXPECT_FALSE(exists(device.documents.path() / "escaped.jpg"));
}

TEST_F(FriendPictureTest, APictureTooLargeOrOfAnotherKindIsRefusedBeforeItIsKept) {
  const std::string bomb = decompressionBomb();
  // Proves that the file is small, so that its refusal cannot be due to the size of the download.
  ASSERT_LT(bomb.size(), 200'000u);
  // Only the header of a JPEG is read before it is decoded.
  const std::string jpegBomb(
      "\xff\xd8\xff\xc0\x00\x11\x08\x75\x30\x75\x30\x03\x01\x22\x00\x02"
      "\x11\x01\x03\x11\x01",
      21);
  const std::vector<std::pair<std::string, std::string>> hostile{
      {"a PNG bomb", bomb},
      {"a JPEG bomb", jpegBomb},
      {"a GIF", "GIF89a\x01\x00\x01\x00\x00\x00\x00;"},
      {"no picture", "<html>Not found</html>"},
      {"nothing", ""},
  };
  for (const auto& [what, bytes] : hostile) {
    // Otherwise the line of the round before would satisfy the check in this one.
    device.console.lines.clear();
    game.game.sandbox.web.servedPicture = bytes;
    show(maya, "A1");
    game.wait(200);
    EXPECT_FALSE(game.sees("A1.jpg")) << what;
    EXPECT_THAT(device.console.lines, testing::Contains(testing::StartsWith("Picture refused")))
        << what;
  }
  EXPECT_TRUE(is_empty(device.folders.caches));

  // Back to the sandbox's own picture. The id is the same as before, so this also shows that a
  // refusal does not block later downloads.
  game.game.sandbox.web.servedPicture.reset();
  show(maya, "A1");
  game.wait(200);
  EXPECT_TRUE(game.sees("A1.jpg")) << "the game goes on";
}

}  // namespace
}  // namespace zubbly
