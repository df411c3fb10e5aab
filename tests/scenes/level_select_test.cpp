/*
 * Checks the world map from three sides: the plain rules behind it, the live scene, and the level
 * panel with its list of friends. The rule tests call their functions on hand-made rows and need
 * no game. The scene tests share a fixture that writes progress to the database, enters the map,
 * taps things by name and then reads the stage, the sounds and the saved data. Progress has to be
 * saved before the map is entered. Waits matter too: some let a slide finish, and others are cut
 * short on purpose to land a tap or a back key in the middle of one.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "panels/info_panel.h"
#include "scenes/level_select/map_progress.h"
#include "scenes/routes.h"
#include "support/test_game.h"

namespace zubbly {
namespace {

using testing::ElementsAre;

// Level 1 takes the first score, and the list is padded with unplayed rows to a full world. Stars
// come from integer division, so 300 gives three stars and 50 gives none.
MapProgress progressOf(std::initializer_list<int> scores) {
  std::vector<LevelScoreRow> rows;
  for (int score : scores) rows.push_back({.score = score, .stars = score / 100});
  rows.resize(levelsPerWorld);
  return MapProgress(rows);
}

TEST(MapProgressRules, ANodeOpensAfterAScoredOneAndTheHeroStandsBeforeTheFirstLock) {
  using enum NodeState;
  // Level 2 has no score but follows a scored one, so it is Open. Level 3 has 50 points and no
  // star, yet shows as OneStar. Level 4 opens after it, and level 5 follows an unscored level and
  // stays Locked.
  const MapProgress gapped = progressOf({300, 0, 50});
  std::vector<NodeState> states;
  for (int level = 1; level <= 5; ++level) states.push_back(gapped.nodeState(level));
  EXPECT_THAT(states, ElementsAre(ThreeStars, Open, OneStar, Open, Locked));
  // The gap at level 2 does not hold this back: it is the furthest scored level.
  EXPECT_EQ(gapped.levelReached(), 3);
  EXPECT_EQ(gapped.characterNode(30), 4);
  // Without a score on level 1 the hero stays there, even though level 2 has one.
  EXPECT_EQ(progressOf({0, 100}).characterNode(30), 1);
  // The argument caps the node: three scored levels would otherwise put the hero on a fourth.
  EXPECT_EQ(progressOf({100, 100, 100}).characterNode(3), 3);
}

TEST(MapProgressRules, AFriendIsMarkedOnTheirFurthestLevelPastTheFirst) {
  // Scores read as score, level, world. Early and Late both have level 4 as their furthest in
  // world 1, and Late, with 30 points against 10, is the one expected.
  const std::vector<FriendScores> friends{{"Early", "", "a", {{10, 4, 1}}},
                                          {"Late", "", "b", {{20, 2, 1}, {30, 4, 1}, {40, 9, 3}}},
                                          {"Beginner", "", "c", {{50, 1, 1}}}};
  EXPECT_EQ(friendMarker(friends, 1, 4), (FriendScoreRow{"Late", "", "b", 30}));
  // Level 1 gets no marker although Beginner got no further, level 2 was passed by Late, and level
  // 9 was played in world 3, not in world 1.
  for (int level : {1, 2, 9}) EXPECT_FALSE(friendMarker(friends, 1, level)) << level;
}

TEST(ObjectiveText, NamesTheFirstSpecialAlienOfATargetsLevel) {
  LevelRecord record{.gameMode = GameMode::Targets, .level = {1, 3}};
  EXPECT_EQ(objectiveText(record), "Reach the target\namount of aliens!");
  record.level[{0, 2}] = CellCode::BossSlot;
  EXPECT_EQ(objectiveText(record), "Alien Boss!");
  // The fat alien lies to the left of the boss set before, so it comes first and takes over the
  // text.
  record.level[{0, 1}] = CellCode::TutorialFatAlien;
  EXPECT_EQ(objectiveText(record), "Fat Alien!");
}

class WorldMapScene : public testing::Test {
 protected:
  // The services must be in the world before the map for it is built. The wait covers the slide
  // and the opening of a panel asked for in the parameters.
  void enter(WorldMapParams params) {
    game.services.enterWorld(params.world);
    gotoLevelSelect(game.game.context, params, slideDeeper);
    game.wait(1500);
  }
  void press(std::string_view what) {
    game.tapOn(what);
    game.wait(1100);
  }
  void back() {
    game.back();
    game.wait(500);
  }
  // Writes straight to the database, so a map that is already showing has to be entered again
  // before a test looks for the new wins.
  void winUpTo(int world, int level) {
    for (int id = 1; id <= level; ++id) game.services.database.saveLevelScore(world, {id, 5000, 2});
  }
  // Counts by the start of the frame name, over everything the survey of the stage returns.
  int count(std::string_view framePrefix) const {
    return static_cast<int>(std::ranges::count_if(
        survey(game.engine.stage()),
        [&](const auto& seen) { return seen.appearance.frame.starts_with(framePrefix); }));
  }
  const std::string& scene() const { return game.engine.scenes().currentName(); }

  // Declared before the game, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  TestDevice device;
  TestGame game{device};
  Panels& panels = game.game.panels;
};

TEST_F(WorldMapScene, AnOpenNodeLeadsThroughItsPanelIntoTheLevel) {
  // Skips enter(), whose wait would let the slide finish before the tap.
  gotoLevelSelect(game.game.context, {.world = 1}, slideDeeper);
  game.wait(300);
  game.tapOn("node1");  // during the slide, which must not leave the map dead
  game.wait(1500);
  // Nothing has been won, so node 2 is still locked and its tap must open no panel.
  press("node2");
  EXPECT_FALSE(panels.infoPanelOpen());

  press("node1");
  EXPECT_TRUE(game.sees("Level 1"));
  press("play");
  EXPECT_EQ(scene(), "scenes.game");
}

TEST_F(WorldMapScene, TheBackKeyClosesOneLayerAtATime) {
  // showLevelId is the level just finished, and the panel opens for the one after it: 0 brings up
  // level 1.
  enter({.world = 1, .showLevelInfo = true, .showLevelId = 0});
  press("buy2");  // Megamind, for exactly the 40 coins of a new player
  EXPECT_EQ(game.services.powerups.powerInventory(Powerup::Megamind), 2);
  // This closes what the purchase put up. The info panel must stay, since buy2 is tapped on it
  // again, now with no coins left, which leads to the coin store.
  back();
  press("buy2");
  press("popupOk");
  ASSERT_TRUE(panels.coinStoreOpen());

  // The second key press comes while the store is still moving. It must not fall through to the
  // info panel, which is checked to be open afterwards.
  game.back();
  back();  // while the store slides out
  EXPECT_FALSE(panels.coinStoreOpen());
  EXPECT_TRUE(panels.infoPanelOpen());
  back();
  press("heartPlus");
  press("btn_close0001");
  EXPECT_EQ(scene(), "scenes.levelSelect");
  back();
  EXPECT_EQ(scene(), "scenes.menu");
}

TEST_F(WorldMapScene, TheHerosNodeTappedAsItsPanelLeavesKeepsTheMapShutUntilTheNextIsIn) {
  winUpTo(1, 6);
  // Six wins put the hero on node 7, and a finished level 6 opens the panel of level 7, so the
  // node tapped below belongs to the very panel that is leaving.
  enter({.world = 1, .showLevelInfo = true, .showLevelId = 6});
  game.back();
  game.wait(220);
  game.tapOn("node7");
  EXPECT_FALSE(game.sees("Level 7"));
  game.wait(200);
  // Pressed between the two panels. It must neither leave for the menu nor stop the panel of level
  // 7 from coming in.
  back();
  game.wait(500);
  EXPECT_EQ(scene(), "scenes.levelSelect");
  EXPECT_TRUE(game.sees("Level 7"));
}

TEST_F(WorldMapScene, PastTheLastLevelOnlyWorldsOneAndThreeMoveOn) {
  // Finishing the last level leaves no next level to show, so no panel opens. World 1 leads to 3
  // and 3 to 5, while 5 and 2 stay where they are.
  for (const auto& [from, last, to] : {std::tuple{1, 30, 3}, {3, 30, 5}, {5, 30, 5}, {2, 20, 2}}) {
    enter({.world = from, .showLevelInfo = true, .showLevelId = last});
    EXPECT_EQ(game.services.player.currentWorld, to);
    EXPECT_TRUE(game.sees("images/worlds/world" + std::to_string(to) + "/f1.png"));
    EXPECT_FALSE(panels.infoPanelOpen());
    // Taking the events also empties them, so each turn of the loop counts its own sounds.
    EXPECT_EQ(std::ranges::count(game.takeEvents("sound"), "unlockWorld"), from != to ? 1 : 0);
  }
}

TEST_F(WorldMapScene, PlayingWithoutHeartsBringsOneGiftAndThenTheLivesStore) {
  for (int i = 0; i < maxHearts; ++i) game.services.hearts.minusHeart();
  enter({.world = 1, .showLevelInfo = true});
  press("play");
  EXPECT_TRUE(game.sees("Oh uh..."));
  back();
  // The store follows once the message has gone, so the test waits for it to open and for the
  // panels to come to rest before the next key.
  ASSERT_TRUE(game.waitUntil([&] { return panels.livesStoreOpen() && !panels.panelBusy(); }));

  back();
  press("node1");
  press("play");
  EXPECT_TRUE(panels.livesStoreOpen());
  // A new player's 40 coins have become 100. A second gift would have raised them further.
  EXPECT_EQ(game.services.database.loadShopInfo()->coins, 100);
  EXPECT_EQ(scene(), "scenes.levelSelect");
}

TEST_F(WorldMapScene, WinningCleansTheMessAwayAndLeavesRainbows) {
  winUpTo(5, 5);
  enter({.world = 5});
  const int mess = count("alien_");
  EXPECT_EQ(count("rainbow"), 0);
  // Levels 1 to 5 are saved again with the same score, so level 6 is the one new win. It takes
  // away two aliens and adds one rainbow with its sparkles.
  winUpTo(5, 6);
  enter({.world = 5});
  EXPECT_EQ(count("alien_"), mess - 2);
  EXPECT_EQ(count("rainbow"), 1);
  EXPECT_EQ(count("sparkles"), 1);
}

TEST_F(WorldMapScene, TheMapOpensOnTheHeroAndAFlingGlidesNoFurtherThanItsEnd) {
  winUpTo(1, 14);
  enter({.world = 1});
  EXPECT_NEAR(game.find("character")->bounds.centre().y, 284, 1);

  // Two flings, so that a first one stopping short of the end would be carried on by the second.
  // The map must rest with its lower edge at 569, not above it.
  for (int fling = 0; fling < 2; ++fling) {
    game.down({4, 480});
    game.move({4, 400});
    game.move({4, 320});
    game.up({4, 320});
    game.wait(2000);
  }
  EXPECT_FLOAT_EQ(game.find("images/worlds/world1/f1.png")->bounds.bottom(), 569);
}

TEST(LevelInfoPanel, ListsTheFriendsOfTheLevelWithThePlayerAmongThemBestFirst) {
  TestDevice device;
  using Scores = std::initializer_list<std::pair<int, int>>;  // level, score
  const auto friendOn = [](const char* name, const char* id, Scores scores) {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [level, score] : scores) {
      entries.push_back({{"world", 1}, {"level", level}, {"score", score}});
    }
    return nlohmann::json{{"name", name}, {"playerId", id}, {"scores", entries}};
  };
  // Jacqueline's first score on the level counts; Bob is listed twice; Eve never played it.
  std::ofstream(device.folders.documents / "fbScores.json")
      << nlohmann::json{friendOn("Bob", "b", {{2, 100}}),
                        friendOn("Christopher", "c", {{2, 300}}),
                        friendOn("Jacqueline", "j", {{2, 200}, {2, 999}}),
                        friendOn("Dee", "d", {{2, 50}}),
                        friendOn("Frank", "f", {{2, 600}}),
                        friendOn("Eve", "e", {{3, 900}}),
                        friendOn("Bob", "b", {{2, 700}})};
  // The stream above is a temporary and closes at the end of its statement, so the file is
  // complete before the game exists.
  TestGame game{device};
  game.services.database.saveLevelScore(1, {1, 5000, 2});
  // 250 points put the player between Christopher's 300 and Jacqueline's 200.
  game.services.database.saveLevelScore(1, {2, 250, 1});
  // A score on level 3 opens node 4, which is tapped at the end.
  game.services.database.saveLevelScore(1, {3, 100, 1});
  game.services.enterWorld(1);
  gotoLevelSelect(game.game.context, {.world = 1, .showLevelInfo = true, .showLevelId = 1},
                  slideDeeper);
  game.wait(1500);
  const auto strip = [&] {
    std::vector<SeenObject> seen;
    for (const SeenObject& each : survey(game.engine.stage())) {
      if (each.bounds.top > 500) seen.push_back(each);
    }
    // The survey does not promise an order across the screen, so the row is sorted from left to
    // right before names are read off it.
    std::ranges::sort(seen, {}, [](const SeenObject& each) { return each.bounds.left; });
    return seen;
  };
  std::vector<std::string> names;
  std::vector<std::string> badges;
  float lastNameX = 0;
  for (const SeenObject& seen : strip()) {
    // value_or returns a temporary, and binding it to a const reference keeps it alive to the end
    // of the loop body.
    const std::string& text = seen.appearance.text.value_or("");
    // Leaves out ranks and scores, which begin with a digit. The cast matters because isdigit is
    // undefined for negative char values.
    if (!text.empty() && !std::isdigit(static_cast<unsigned char>(text[0]))) {
      names.push_back(text);
      lastNameX = seen.bounds.centre().x;
    }
    if (seen.appearance.image.starts_with("images/facebook/friendRank")) {
      badges.push_back(seen.appearance.image);
    }
  }
  // Christopher has eleven letters and is cut to ten and dots, while Jacqueline has exactly ten
  // and stays whole.
  EXPECT_THAT(names, ElementsAre("Frank", "Christophe...", "You!", "Jacqueline", "Bob", "Dee"));
  // Six players are listed but four badges are found: places five and six have no picture of this
  // kind.
  EXPECT_THAT(badges, ElementsAre(testing::EndsWith("1.png"), testing::EndsWith("2.png"),
                                  testing::EndsWith("3.png"), testing::EndsWith("4.png")));
  EXPECT_GT(lastNameX, game.engine.screen().width) << "the last two lie past the screen's edge";

  game.back();
  game.wait(500);
  game.tapOn("node4");
  game.wait(1100);
  ASSERT_TRUE(game.sees("Level 4"));
  EXPECT_TRUE(game.sees("Challenge your friends on Facebook!")) << "no friend has played it";
  // The player has no score on level 4 either, so the strip must not hold a row for them.
  for (const SeenObject& seen : strip()) EXPECT_NE(seen.appearance.text, "You!");
}

}  // namespace
}  // namespace zubbly
