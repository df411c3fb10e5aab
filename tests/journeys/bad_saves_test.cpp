// The whole game on saves that are damaged, and on a disk that takes no more.
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "bot/bot.h"
#include "journeys/way_home.h"
#include "platform/files.h"
#include "support/full_disk.h"
#include "support/test_game.h"

namespace zubbly {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

using Files = std::map<std::string, std::string>;

// Copied from the resources at every start.
constexpr const char* shareBanner = "FBbanner.jpg";

// Takes away the right to write in a folder, and root's right to ignore that.
class LockedFolder {
 public:
  // Clearing the folder's write bits is not enough when the tests run as root, because
  // CAP_DAC_OVERRIDE lets a process ignore them. capget first stores the thread's present rights
  // in rights_, and the destructor puts exactly those back.
  explicit LockedFolder(fs::path folder) : folder_(std::move(folder)) {
    permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    syscall(SYS_capget, &header_, rights_.data());
    auto fewer = rights_;
    // Only the effective bit is cleared. The permitted set keeps the capability, which is what
    // allows the destructor to raise it again.
    fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header_, fewer.data());
  }
  ~LockedFolder() {
    syscall(SYS_capset, &header_, rights_.data());
    permissions(folder_, fs::perms::owner_all);
  }

 private:
  fs::path folder_;
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights_{};
};

// Keeps the outline of a value and spoils every number, text and flag in it.
json withLeaves(json value, const json& leaf) {
  // Works on its own copy and goes down through objects and arrays: with the leaf -1,
  // {"a":[1,"x"]} becomes {"a":[-1,-1]}. An empty object or array has no parts and comes back as
  // it was.
  if (!value.is_structured()) return leaf;
  for (json& part : value) part = withLeaves(part, leaf);
  return value;
}

class BadSaves : public testing::Test {
 protected:
  // Every launch gets the same folders, keyring, console and graphics, so a second launch is a
  // restart on the same device.
  Simulation launch() {
    return {
        {.folders = folders, .real = {.credentials = &keyring}}, device.console, device.graphics};
  }

  void visitTheMenu() {
    Simulation game = launch();
    game.game.start();
    returnToMenu(game);
    game.exit();
  }

  // Reads and writes every kind of save: logs in, buys coins, wins a level and tells the world.
  void playAnEvening() {
    // Tests look through these lines after an evening, so those of earlier evenings must be gone.
    device.console.lines.clear();
    Simulation game = launch();
    const auto tapAll = [&](std::initializer_list<const char*> things) {
      for (const char* thing : things) {
        // A failed ASSERT leaves only this lambda: the rest of the list is skipped, but the
        // evening goes on.
        ASSERT_TRUE(game.waitUntil([&] { return game.sees(thing); })) << thing;
        game.wait(1500);
        game.tapOn(thing);
      }
    };
    game.game.start();
    returnToMenu(game);
    // The button need not be there, so an evening can start both before and after a login.
    if (game.sees("fb")) tapAll({"fb", "Log In", "connectOk"});
    returnToMenu(game);
    tapAll({"images/menu/k.png", "coinPlus", "1", "Buy", "popupOk", "coinPlus", "node1", "play"});
    EXPECT_EQ(Bot(game, Skill::Skilled, 1).playLevel().ending, Ending::Won);
    tapAll({"twit", "Post"});
    returnToMenu(game);

    // These ask the running game, not the files, so they must hold even on an evening when the
    // disk took nothing.
    EXPECT_GT(game.game.services.database.loadSingleLevelScore(1, 1), 0);
    EXPECT_GT(game.game.services.player.playerCoins, 75);
    game.exit();
  }

  // The file of the first surprise crate is left out: only luck has it read again.
  Files veteransFiles() {
    playAnEvening();
    playAnEvening();
    Files files = filesOnDisk();
    // Only the returned copy loses the file. It stays on the disk until putOnDisk clears the
    // folder.
    files.erase("crates.json");
    return files;
  }

  Files filesOnDisk() const {
    Files files;
    for (const auto& entry : fs::directory_iterator(documents)) {
      if (entry.is_regular_file()) files[entry.path().filename()] = *readFile(entry);
    }
    return files;
  }

  void putOnDisk(const Files& files) const {
    // Clearing first makes the disk hold exactly the given files, so an empty map gives a new
    // player's disk. filesOnDisk returns a copy, so no folder is being listed while its entries
    // are removed.
    for (const auto& [name, content] : filesOnDisk()) remove(documents / name);
    for (const auto& [name, content] : files) std::ofstream(documents / name) << content;
  }

  TestDevice device;
  // The order of these members matters: folders is read from device, and documents from folders.
  const Folders folders = device.folders;
  const fs::path documents = folders.documents;
  MemoryCredentials keyring;
};

TEST_F(BadSaves, TheGameRunsAndTheConsoleNamesEveryDamagedFile) {
  const Files good = veteransFiles();
  // Each damage is applied to the good content of every file, so damages never add up. The wrong
  // shape swaps the outermost kind: {"n":5} becomes [1,2], and [5] becomes {"a":1}. The byte 0xfe
  // occurs in no valid UTF-8 text.
  const std::map<std::string, std::function<std::string(const std::string&)>> damages{
      {"emptied", [](auto&) { return ""; }},
      {"cut short", [](auto& content) { return content.substr(0, content.size() / 2); }},
      {"garbled", [](auto& content) { return std::string(content.size(), '\xfe'); }},
      {"wrong shape", [](auto& content) { return content[0] == '[' ? R"({"a":1})" : "[1,2]"; }},
      {"bottomless", [](auto&) { return std::string(100'000, '['); }},
  };
  for (const auto& [damage, apply] : damages) {
    SCOPED_TRACE(damage);
    Files bad = good;
    for (auto& [name, content] : bad) content = apply(content);
    putOnDisk(bad);
    playAnEvening();

    EXPECT_EQ(filesOnDisk().at(shareBanner), good.at(shareBanner));
    // The banner has just been checked by its restored content, so no console line is asked for
    // it.
    bad.erase(shareBanner);
    for (const auto& [name, content] : bad) {
      EXPECT_THAT(device.console.lines, Contains(HasSubstr(name)));
    }
  }
}

TEST_F(BadSaves, TheGameRunsWhateverStandsInARecordsFields) {
  const Files good = veteransFiles();
  for (const json& leaf : json::parse(R"(["../x", -1, 1e300, null, [[]]])")) {
    SCOPED_TRACE(leaf.dump());
    Files bad = good;
    for (auto& [name, content] : bad) {
      // The result is still valid JSON with its old keys and nesting, so the trouble lies in the
      // values and not in the parsing.
      if (name.ends_with(".json")) content = withLeaves(json::parse(content), leaf).dump();
    }
    putOnDisk(bad);
    playAnEvening();
  }
}

TEST_F(BadSaves, OneDamagedFileHarmsNoOther) {
  // The evenings are played for what they leave on the disk. The visit to the menu then lets a
  // start make its own changes before the files are taken as good, so that later differences come
  // from the damage.
  veteransFiles();
  visitTheMenu();
  const Files good = filesOnDisk();
  for (const auto& [victim, unused] : good) {
    Files files = good;
    files[victim] = "\xfe damaged";
    putOnDisk(files);
    visitTheMenu();

    Files after = filesOnDisk();
    for (const auto& [name, content] : good) {
      // For a file that has vanished, after[name] gives an empty text, which differs from any good
      // content that is not empty.
      EXPECT_TRUE(name == victim || after[name] == content) << victim << " changed " << name;
    }
  }
}

TEST_F(BadSaves, ADiskThatTakesNothingStopsNoPlayAndKeepsWhatItHas) {
  Files veterans = veteransFiles();
  veterans.erase("sandboxNotifications.json");  // which every start takes off the disk
  for (const Files& before : {Files{}, veterans}) {
    const auto expectAnEveningThatLeavesNoTrace = [&](const char* cause) {
      SCOPED_TRACE(cause);
      playAnEvening();
      EXPECT_THAT(device.console.lines, Contains(HasSubstr("Database error")));
      EXPECT_THAT(device.console.lines, Contains(HasSubstr(cause)));
      for (const auto& [name, content] : filesOnDisk()) {
        // A file that was not there before may appear, but only empty: creating it can succeed
        // where writing to it fails.
        EXPECT_TRUE(content == (before.contains(name) ? before.at(name) : "")) << name;
      }
      EXPECT_GE(filesOnDisk().size(), before.size());
    };
    // The files must be written before either obstacle is in place. The inner braces give the
    // folder its rights back before the full disk begins, so each evening meets one cause only.
    putOnDisk(before);
    {
      const LockedFolder locked(documents);
      expectAnEveningThatLeavesNoTrace("Permission denied");
    }
    const FullDisk full;
    expectAnEveningThatLeavesNoTrace("File too large");
  }
}

}  // namespace
}  // namespace zubbly
