// A level that is missing or breaks a rule is refused where the player asks for it.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

#include "platform/files.h"
#include "platform/sandbox/scratch_folder.h"
#include "scenes/routes.h"
#include "services/hearts.h"
#include "services/services.h"
#include "support/test_game.h"

namespace zubbly {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// The shipped resources, but with world 1's first level changed.
class BrokenFirstLevel {
 public:
  explicit BrokenFirstLevel(const std::function<void(nlohmann::json& level)>& breakLevel) {
    const fs::path shipped = ZUBBLY_RESOURCES;
    linkAllBut(shipped, folder_.path(), "levels");
    linkAllBut(shipped / "levels", folder_.path() / "levels", "world1");
    linkAllBut(shipped / "levels/world1", folder_.path() / "levels/world1", "level1.json");

    auto level = nlohmann::json::parse(*readFile(shipped / "levels/world1/level1.json"));
    breakLevel(level);
    std::ofstream(folder_.path() / "levels/world1/level1.json") << level.dump();
  }

  const fs::path& path() const { return folder_.path(); }

 private:
  static void linkAllBut(const fs::path& from, const fs::path& to, const fs::path& kept) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
      if (entry.path().filename() != kept)
        create_symlink(entry.path(), to / entry.path().filename());
    }
  }

  ScratchFolder folder_;
};

// An ice alien and no floor.
void addIceAlien(nlohmann::json& level) {
  auto& firstRow = level.at("level").at(0);
  firstRow.at(firstRow.at(0) == 9 ? 1 : 0) = 14;
}

// A cell under the hero that nothing can reach.
void addUnreachableCell(nlohmann::json& level) {
  level.at("level") = {{2, 9, 2}, {20, 8, 20}};
}

class BrokenLevel : public testing::Test {
 protected:
  explicit BrokenLevel(void (*breakLevel)(nlohmann::json&) = addIceAlien) : resources(breakLevel) {}

  BrokenFirstLevel resources;
  TestDevice device;
  TestGame game{(device.folders.resources = resources.path(), device)};
  Services& services = game.services;
};

TEST_F(BrokenLevel, IsRefusedByNameAndRuleWithoutCostingAHeart) {
  services.enterWorld(1);
  gotoLevelSelect(game.game.context, {.world = 1}, slideDeeper);
  game.wait(1500);
  const int hearts = services.hearts.numHearts();

  game.tapOn("node1");
  game.wait(1500);
  EXPECT_TRUE(game.sees("This level cannot be played"));
  EXPECT_THAT(device.console.lines,
              Contains(HasSubstr("levels/world1/level1.json: an ice alien needs a floor layer")));

  // The missing level after the last one is refused the same way, also on the way into the game.
  EXPECT_FALSE(gotoGame(game.game.context, {.level = levelsPerWorld + 1}, slideDeeper));
  game.wait(1500);
  EXPECT_THAT(device.console.lines, Contains(HasSubstr("there is no such level")));
  EXPECT_EQ(game.engine.scenes().currentName(), "scenes.levelSelect");
  EXPECT_EQ(services.hearts.numHearts(), hearts);
}

class UnsettledLevel : public BrokenLevel {
 protected:
  UnsettledLevel() : BrokenLevel(addUnreachableCell) {}
};

TEST_F(UnsettledLevel, WithACellThatStaysEmptyIsRefused) {
  services.enterWorld(1);
  EXPECT_FALSE(gotoGame(game.game.context, {.level = 1}, slideDeeper));
  game.wait(1500);
  EXPECT_TRUE(game.sees("This level cannot be played"));
  EXPECT_THAT(device.console.lines, Contains(HasSubstr("row 2, column 2 stays empty")));
}

}  // namespace
}  // namespace zubbly
