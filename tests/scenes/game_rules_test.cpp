/*
 * Checks the rules of a level against small hand-made inputs: near misses, the saved row, orbs,
 * the power bar and the texts and pictures of the mission panel. Those tests call plain functions
 * on values. The last test instead loads real levels, builds each tutorial board and walks the
 * hand's fingertip over it: cellUnder turns screen points into cells, and traceHand carries the
 * hero from one step to the next.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "board/rules/board_build.h"
#include "catalogue/level_loader.h"
#include "engine/random.h"
#include "scenes/game/rules/level_result.h"
#include "scenes/game/rules/mission.h"
#include "scenes/game/rules/power_bar.h"
#include "scenes/game/tutorial_hand.h"
#include "scenes/played_level.h"

namespace zubbly {
namespace {

// Each pair sits on either side of the margin, so a shift of one fails. Points need nine tenths of
// the first score (9000 of 10000), targets may lack two (13 of 15), a rescue one (3 of 4), and ice
// and puddles are summed: 1 + 1 passes, 2 + 1 does not.
TEST(LevelResult, AFailureIsNearlyWonOnlyWithinItsModesMargin) {
  struct Case {
    GameMode mode;
    Progress near;
    Progress far;
  };
  const auto targets = [](int second) {
    return std::vector<LevelTarget>{{.amount = 5, .target = 5}, {.amount = second, .target = 15}};
  };
  const std::vector<Case> cases{
      {GameMode::Points, {.score = 9000}, {.score = 8999}},
      {GameMode::Targets, {.targets = targets(13)}, {.targets = targets(12)}},
      {GameMode::Rescue, {.minisSaved = 3}, {.minisSaved = 2}},
      {GameMode::IceAndPuddles,
       {.puddlesLeft = 1, .iceCubesLeft = 1},
       {.puddlesLeft = 2, .iceCubesLeft = 1}},
  };
  for (const auto& [mode, near, far] : cases) {
    const LevelRecord level{
        .levelScores = {10000}, .gameMode = mode, .gameModeParams = {.targetSaved = 4}};
    EXPECT_TRUE(isNearlyWon(level, near)) << static_cast<int>(mode);
    EXPECT_FALSE(isNearlyWon(level, far)) << static_cast<int>(mode);
  }
}

// After the id come best score, stars, plays up to the first win, and whether a loss came near.
// Losing with 590 sets the last field; winning with 700 freezes the plays at 3. From then on only
// a better score changes the row, so 650 leaves it alone and 800 lifts score and stars.
TEST(LevelResult, TheRowCountsPlaysUntilTheFirstWinAndKeepsTheBest) {
  struct Attempt {
    int score;
    bool won;
    LevelScoreRow after;
  };
  const std::vector<Attempt> attempts{
      {100, false, {1, 0, 0, 1, 0}},  {590, false, {1, 0, 0, 2, 1}},
      {700, true, {1, 700, 2, 3, 1}}, {650, true, {1, 700, 2, 3, 1}},
      {10, false, {1, 700, 2, 3, 1}}, {800, true, {1, 800, 3, 3, 1}},
  };
  LevelScoreRow row{.id = 1};
  for (const auto& [score, won, after] : attempts) {
    row = tallyResult(row, twoPathLevel(), {.score = score}, won).row;
    EXPECT_EQ(row, after) << score;
  }
}

// The arguments are the stars now, the best stars before, the world and the level. In world 1
// level 7 gives no orb and level 8 does, while world 2 gives one from its first level.
TEST(LevelResult, OnlyTheFirstThreeStarsPastTheOpeningLevelsEarnAnOrb) {
  EXPECT_TRUE(earnsOrb(3, 2, 1, 8));
  EXPECT_TRUE(earnsOrb(3, 0, 2, 1));
  EXPECT_FALSE(earnsOrb(3, 0, 1, 7));
  EXPECT_FALSE(earnsOrb(3, 3, 2, 1));
  EXPECT_FALSE(earnsOrb(2, 0, 2, 1));
}

TEST(PowerBar, EachLevelFillsItsOwnStretch) {
  const ComboThresholds thresholds{7, 10, 13, 17};
  EXPECT_FLOAT_EQ(powerBarLength(thresholds, 0, 4), 36);
  EXPECT_FLOAT_EQ(powerBarLength(thresholds, 1, 8), 76);
  EXPECT_FLOAT_EQ(powerBarLength(thresholds, 2, 12), 176);
  EXPECT_FLOAT_EQ(powerBarLength(thresholds, 3, 18), 286);
  EXPECT_FLOAT_EQ(powerBarLength(thresholds, 3, 20), 316);
  // Equal last thresholds leave the top stretch no span to divide by, yet the length must come out
  // finite.
  EXPECT_FLOAT_EQ(powerBarLength({7, 10, 13, 13}, 3, 16), 256) << "no stretch may be empty";
}

TEST(Mission, TheFloorIsDescribedByWhatIsOnItAndWhatMayCome) {
  GameState state{.levelRecord = twoPathLevel(GameMode::IceAndPuddles)};
  state.progress = {.iceCubesLeft = 2};
  EXPECT_EQ(missionAtStart(state).text, "Clean up all of the ice!");
  state.progress = {.puddlesLeft = 2};
  EXPECT_EQ(missionAtStart(state).text, "Clean up all of the puddles!");
  EXPECT_EQ(missionAtStart(state).icon.image, "missionicons_puddle");

  // No ice cube is left here, but an ice alien on the board is enough for the goal to name ice as
  // well.
  state.board.boardTiles = {1, 1};
  state.board[{0, 0}].type = TileType::IceAlien;
  EXPECT_EQ(missionAtStart(state).text, "Clean up all of the ice\nand puddles!");
  EXPECT_EQ(missionWhenPaused(state).text, "Clean up all of the puddles\nand ice!");
}

TEST(Mission, ALevelsOwnWordsAndPicturesOverrideItsGoals) {
  GameState state{.levelRecord = twoPathLevel(GameMode::Rescue)};
  LevelRecord& level = state.levelRecord;
  level.specialObjective = "Save Pip!";
  level.specialObjectiveOffset = 25;
  level.specialImage = "missionIcons_0007";
  EXPECT_EQ(missionAtStart(state).text, "Save Pip!");
  EXPECT_EQ(missionAtStart(state).textY, 25);
  EXPECT_EQ(missionAtStart(state).icon.image, "missionIcons_0002") << "a picture needs its size";
  EXPECT_EQ(missionWhenPaused(state).text, "Rescue 1 mini monsters!");

  level.specialImageWH = {100, 100};
  level.tutorialMessages = {"Drag!"};
  level.specialDelay = 3000;
  state.tutorial.tutorialActive = true;
  const Mission tutorial = missionAtStart(state);
  EXPECT_EQ(std::tie(tutorial.text, tutorial.textY, tutorial.hold, tutorial.icon.image),
            std::make_tuple("Drag!", 22, 3000, "missionIcons_0007"));

  // The pause panel takes its picture from the targets although the level's own picture and size
  // are still set. A time limit outranks that picture at the start too.
  level.gameMode = GameMode::Targets;
  level.gameModeParams.targets = {{}, {TileType::Boss}, {TileType::FatAlien}};
  EXPECT_EQ(missionWhenPaused(state).icon.image, "missionIcons_0006");
  level.levelTime = 60000;
  EXPECT_EQ(missionAtStart(state).icon.image, "clockIcon");
}

// Where the claw's tip lies in monsterHand.png, from the picture's centre, before any mirror.
constexpr Vec2 fingertip{-42, -23};

// The cell under a point of the screen. A point within `edge` of a cell's border lies over none:
// a tip on the line between two cells points at neither.
std::optional<Cell> cellUnder(const LevelRecord& level, Vec2 point, float edge) {
  const float x = point.x - (level.gridX - level.gridW / 2);
  const float y = point.y - (level.gridY - level.gridH / 2);
  // Rounds down before the cast, which alone would cut towards zero: a point just left of the grid
  // must fall in column -1, not in column 0.
  const Cell cell{static_cast<int>(std::floor(y / level.tileH)),
                  static_cast<int>(std::floor(x / level.tileW))};
  const float across = x - level.tileW * static_cast<float>(cell.col);
  const float down = y - level.tileH * static_cast<float>(cell.row);
  const bool isInside =
      std::min(across, level.tileW - across) >= edge && std::min(down, level.tileH - down) >= edge;
  if (!isInside || !level.level.find(cell)) return std::nullopt;
  return cell;
}

// Follows the fingertip of one hand, which guides the path from `hero`, and moves the hero to
// where the path ends.
void traceHand(const LevelRecord& level, const BoardState& board, const Gesture& gesture,
               TutorialLight light, Vec2 screenCentre, std::optional<Cell>& hero) {
  constexpr float edge = 2;
  const auto isLit = [&](Cell cell) { return board[cell].tutorial == light; };
  const Vec2 tip{gesture.mirrored ? -fingertip.x : fingertip.x, fingertip.y};
  Vec2 point = screenCentre + gesture.start + tip;
  const std::optional<Cell> start = cellUnder(level, point, edge);
  // A fatal assertion leaves only this helper, and the caller goes on with the next step. If a
  // stroke ends off the board, hero is left empty, so later steps of that level fail here too.
  ASSERT_TRUE(start && hero && stepsBetween(*start, *hero) <= 1) << "it starts off the hero";

  // The lit cells in the order it passes them, and where it turns off them.
  std::vector<Cell> passed;
  std::vector<std::size_t> turnsOffThePath;
  for (const Gesture::Stroke& stroke : gesture.strokes) {
    // Samples about one unit at a time: a stroke of length 140 advances by 1/140. Rounding may
    // drop the last sample, but the end must lie 2 units inside its cell, so that cell has been
    // seen by then.
    for (float covered = 0; covered <= 1; covered += 1 / stroke.by.length()) {
      const auto cell = cellUnder(level, point + stroke.by * covered, 0);
      if (cell && isLit(*cell) && (passed.empty() || passed.back() != *cell)) {
        passed.push_back(*cell);
      }
    }
    point = point + stroke.by;
    hero = cellUnder(level, point, edge);
    ASSERT_TRUE(hero) << "it stops between cells or off the board";
    // The size is the index the next lit cell will get. If the tip stops on an unlit cell after
    // three lit ones, 3 is kept, and passed[2] and passed[3] are compared once the whole gesture
    // is known.
    if (!isLit(*hero)) turnsOffThePath.push_back(passed.size());
  }
  ASSERT_TRUE(isLit(*hero)) << "it ends off the path";
  // A hand moves straight, so it turns square where the path cuts a corner.
  for (const std::size_t next : turnsOffThePath) {
    ASSERT_TRUE(next > 0 && next < passed.size());
    const Cell step = passed[next] - passed[next - 1];
    EXPECT_TRUE(std::abs(step.row) == 1 && std::abs(step.col) == 1) << "it turns off the path";
  }
  std::set<std::pair<int, int>> unvisited;
  for (const Tile& tile : board.boardTiles) {
    if (isLit(tile.cell)) unvisited.insert({tile.cell.row, tile.cell.col});
  }
  for (const Cell cell : passed) unvisited.erase({cell.row, cell.col});
  EXPECT_TRUE(unvisited.empty()) << "it misses " << unvisited.size() << " lit cells";
}

// The hand shows a new player the path to draw: it starts on the hero or beside him, passes over
// every cell lit for its step, turns only where the path does and ends on the last lit cell.
TEST(TutorialHand, TheFingertipTracesEachLitPathToItsEnd) {
  constexpr Vec2 screen{320, 568};
  int hands = 0;
  for (int world = 1; world <= 8; ++world) {
    for (int number = 1; number <= 30; ++number) {
      LevelRecord level;
      try {
        level = loadLevelRecord(ZUBBLY_RESOURCES, world, number, screen.x, screen.y);
      } catch (const LevelError&) {
        continue;
      }
      if (!level.tutorial) continue;
      Random random(1);
      const BoardState board = buildCells(level, random);
      // Outlives the step loop, because each path starts where the one before left the hero.
      std::optional<Cell> hero;
      for (const Tile& tile : board.boardTiles) {
        if (tile.type == TileType::Hero) hero = tile.cell;
      }
      // A hand shows until the path of its step, and the last message follows the last path.
      for (int step = 1; step < std::ssize(level.tutorialMessages); ++step) {
        SCOPED_TRACE(fmt::format("world {} level {} step {}", world, number, step));
        const std::optional<Gesture> gesture = pathGesture(world, number, step);
        if (!gesture) continue;
        ++hands;
        // The board is built once and not played on, so it still carries both lights: one for the
        // first path, the other for the steps after it.
        const TutorialLight light = step == 1 ? TutorialLight::Lit : TutorialLight::LitNextStep;
        traceHand(level, board, *gesture, light, screen * 0.5f, hero);
      }
    }
  }
  EXPECT_GT(hands, 0);
}

}  // namespace
}  // namespace zubbly
