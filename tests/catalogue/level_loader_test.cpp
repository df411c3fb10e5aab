/*
 * Checks parseLevelRecord and placeBoard on one small valid level that is kept as JSON text and
 * patched per case, so each case spells out just what differs from a good level. The accepted
 * cases compare fields of the record, and the refused ones look for a phrase in the LevelError.
 * The last test goes through loadLevelRecord, for the path it reports.
 */
#include "catalogue/level_loader.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zubbly {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A valid Points level with the given keys replaced; a null removes a key.
LevelRecord parseWith(const std::string& changes) {
  // The 2 x 2 board has a single 9, as the rules ask. A case that replaces the level has to keep
  // one, unless that is the rule it breaks.
  json level = json::parse(R"({
    "tileW": 45, "tileH": 45, "gridYOffset": 3, "gridXOffset": 2, "gridW": 320, "gridH": 405,
    "tileTypes": 3, "levelScores": [1000, 2000, 3000], "turnsAllowed": 10, "paddingY": 0,
    "comboThreshold": [5, 8, 11, 16], "gameMode": 1, "gameModeParams": {},
    "level": [[9, 1], [1, 1]]})");
  // A merge patch joins objects key by key but replaces arrays whole, so a case gives its full
  // level or puddles. Empty changes make the patch {}, which alters nothing.
  level.merge_patch(json::parse("{" + changes + "}"));
  return parseLevelRecord(level.dump());
}

// An empty target leaves the list empty, for the case about 1 to 5 targets. The text has no
// trailing comma, so further keys begin with their own.
std::string targetsLevel(const std::string& target) {
  return R"("gameMode": 2, "specialObjective": "Go", "bossAlienAmount": 4, "fatAlienAmount": 10,
            "gameModeParams": {"ordered": false, "targets": [)" +
         target + "]}";
}

// The trailing comma means that another key has to follow, or the text is not valid JSON.
const std::string iceLevel = R"("gameMode": 6, "gameModeParams": {"iceBecomesPuddle": true},)";
const std::string rescueLevel =
    R"("gameMode": 3, "dropDelay": 40, "gameModeParams": {"targetSaved": 2, "maxOnScreen": 1},)";

TEST(LevelLoader, CentresAFlatBoardAndHangsAScrollingOneFromTheTop) {
  LevelRecord flat = parseWith("");
  placeBoard(flat, 320, 568);
  // 162 is half of 320 plus the gridXOffset of 2, and 287 is half of 568 plus the gridYOffset of
  // 3.
  EXPECT_EQ(std::tuple(flat.gridX, flat.gridY, flat.gridH, flat.paddingY),
            std::tuple(162, 287, 405, 0));

  // 21 rows of 7 ones, with the single 9 in the middle of the top row. At 45 a row they make the
  // gridH of 945.
  json rows(21, json(7, 1));
  rows[0][3] = 9;
  LevelRecord tall = parseWith(R"("vScrollingLevel": true, "level": )" + rows.dump());
  placeBoard(tall, 320, 568);
  EXPECT_EQ(std::tuple(tall.gridY, tall.gridH, tall.paddingY), std::tuple(559, 945, 101.5));
}

TEST(LevelLoader, ReadsKeysThatTakeSeveralForms) {
  EXPECT_EQ(parseWith(R"("levelTime": false)").levelTime, 0);
  EXPECT_EQ(parseWith(R"("levelTime": 60000)").levelTime, 60000);
  EXPECT_EQ(parseWith(R"("tutorialPowerup": "orb")").tutorialPowerup, TutorialGift::Orb);
  EXPECT_EQ(parseWith(R"("tutorialPowerup": 3)").tutorialPowerup, TutorialGift::Teleport);
  // The floor is read row by row: 1 is a puddle, 2 an ice cube, and both 9 and 0 leave the cell
  // without a floor.
  EXPECT_THAT(parseWith(iceLevel + R"("puddles": [[9, 1], [2, 0]])").puddles,
              testing::ElementsAre(FloorCode::NoFloor, FloorCode::Puddle, FloorCode::IceCube,
                                   FloorCode::NoFloor));
}

TEST(LevelLoader, RefusesALevelThatBreaksARuleAndSaysWhich) {
  // Each entry pairs the changes with a part of the message expected. In the boss slot case, for
  // instance, the 5 in the second row has an ordinary 1 straight above it.
  const std::pair<std::string, const char*> cases[] = {
      {R"("turnsAllowed": null)", "turnsAllowed is required"},
      {R"("levelScores": [1000])", "levelScores has the wrong form"},
      {R"("gameMode": 4)", "gameMode is"},
      {R"("level": [[9, 1], [1]])", "one length"},
      {R"("level": [[9, 9]])", "exactly one"},
      {R"("level": [[9, 15]])", "only cell codes"},
      {R"("level": [[9, 1, 1, 1, 1, 1, 1, 1]])", "at most 9 rows and 7 columns"},
      {R"("vScrollingLevel": true)", "scrolling board has 7"},
      {R"("tileW": 40)", "tileW and tileH"},
      {R"("comboThreshold": [5, 5, 9, 16])", "strictly ascend"},
      {R"("sheildAlienAmount": 2, "level": [[9, 11]])", "1 to 3 lives"},
      {R"("level": [[9, 6]])", "only in Rescue"},
      {rescueLevel + R"("level": [[9, 6, 6]])", "at most maxOnScreen"},
      {R"("level": [[9, 5]])", "boss target"},
      {targetsLevel(R"({"tile": 5, "frame": 1, "target": 1})") + R"(, "level": [[9, 1], [1, 5]])",
       "above a boss slot"},
      {targetsLevel(R"({"tile": 3, "frame": 1, "target": 9})") + R"(, "level": [[9, 3]])",
       "equal to fatAlienAmount"},
      {targetsLevel(R"({"tile": 1, "frame": 4, "target": 9})"), "1 to tileTypes"},
      {targetsLevel(""), "1 to 5 targets"},
      {R"("level": [[9, 20]])", "only in tutorial"},
      {R"("tutorial": true, "tutorialMessages": ["Hi"])", "sets tutorialHideGrid"},
      {R"("puddles": [[0, 1], [0, 0]])", "only an IceAndPuddles"},
      {R"("level": [[9, 14]])", "needs a floor layer"},
      {iceLevel + R"("puddles": [[0, 1]])", "shape of level"},
      {iceLevel + R"("puddles": [[0, 2]], "level": [[9, 8]])", "starts empty"},
  };
  for (const auto& [changes, rule] : cases) {
    EXPECT_THAT([&] { parseWith(changes); }, ThrowsMessage<LevelError>(HasSubstr(rule))) << changes;
  }
}

TEST(LevelLoader, NamesTheFileOfAMissingLevel) {
  // World and level are two plain ints, so the differing 7 and 3 would also show them swapped.
  EXPECT_THAT([] { loadLevelRecord("nowhere", 7, 3, 320, 568); },
              ThrowsMessage<LevelError>(HasSubstr("levels/world7/level3.json")));
}

}  // namespace
}  // namespace zubbly
