/*
 * Tests how JSON, flags and copied files are read and written. Saves go to the documents folder,
 * and a load of JSON looks there first and then among the resources. A load that fails gives an
 * empty value, a copy that fails gives false, and a failed write leaves the old file as it was.
 */
#include "save/save_files.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/files.h"
#include "platform/sandbox/scratch_folder.h"
#include "platform/sandbox/virtual_host.h"
#include "support/full_disk.h"

namespace zubbly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveFilesTest : public testing::Test {
 protected:
  ScratchFolder documentsFolder;
  ScratchFolder resourcesFolder;
  const std::filesystem::path documents = documentsFolder.path();
  const std::filesystem::path resources = resourcesFolder.path();
  RecordingConsole console;
  SaveFiles files{documents, resources, console};
};

TEST_F(SaveFilesTest, ADocumentHidesTheResourceOfItsNameEvenWhenItDoesNotDecode) {
  EXPECT_TRUE(files.loadFromFile("rate").empty());
  std::ofstream(resources / "rate.json") << R"({"val": 1})";
  EXPECT_EQ(files.loadFromFile("rate")["val"], 1);
  // A string that is not valid UTF-8 must not stop the rest from being saved.
  files.saveToFile({{"val", 2}, {"name", "not UTF-8: \xff"}}, "rate");
  EXPECT_EQ(files.loadFromFile("rate")["val"], 2);
  std::ofstream(documents / "rate.json") << R"({"val": )";
  EXPECT_TRUE(files.loadFromFile("rate").empty());
}

TEST_F(SaveFilesTest, AFlagIsSetByAnythingButFalse) {
  // Asking for a flag that has no file also creates the file, with false in it.
  EXPECT_FALSE(files.getTextFile("seen"));
  EXPECT_EQ(readFile(documents / "seen.txt"), "false");
  EXPECT_FALSE(files.getTextFile("seen"));
  for (const char* content : {"true", "", "false\n"}) {
    std::ofstream(documents / "seen.txt") << content;
    // Only the exact text "false" leaves a flag unset, so even a line break after it sets the
    // flag.
    EXPECT_TRUE(files.getTextFile("seen")) << content;
  }
}

TEST_F(SaveFilesTest, AFailedWriteLeavesTheOldContentAndSaysSo) {
  // The length is given because the text holds a zero byte, where a C string would end.
  const std::string picture("\xff\xd8\0\r\n", 5);
  std::ofstream(resources / "banner") << picture;
  ASSERT_TRUE(files.copyFile(resources / "banner", documents / "banner"));
  files.saveToFile({1, 2}, "list");
  files.saveTextFile("seen", false);

  EXPECT_FALSE(files.copyFile(resources / "absent", documents / "banner"));
  EXPECT_FALSE(files.copyFile(resources, documents / "banner"));
  std::ofstream(resources / "empty");
  EXPECT_FALSE(files.copyFile(resources / "empty", documents / "banner"));
  EXPECT_FALSE(files.copyFile(resources / "banner", documents / "absent" / "banner"));
  {
    const FullDisk full;
    files.copyFile(resources / "banner", documents / "banner");
    files.saveToFile({3, 4}, "list");
    files.saveTextFile("seen", true);
  }

  EXPECT_EQ(readFile(documents / "banner"), picture);
  EXPECT_EQ(readFile(documents / "list.json"), "[1,2]");
  EXPECT_EQ(readFile(documents / "seen.txt"), "false");
  // Just the banner, the list and the flag: no half-written file is left beside them.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(documents)), 3);
  // Of the three copies refused for their source, only two write a line.
  EXPECT_THAT(console.lines,
              ElementsAre("read error!", "read error!", "writeFileName open error!", "write error!",
                          HasSubstr("list.json"), HasSubstr("seen.txt")));
}

}  // namespace
}  // namespace zubbly
