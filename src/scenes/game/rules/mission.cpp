/*
 * Puts a level's goal into words and a picture, for the start, the tutorial and the pause panel.
 * `goalMission` supplies what follows from the mode alone; `missionAtStart` and
 * `missionWhenPaused` then lay the level's own wording over it, and the clock last. Later steps
 * overwrite earlier ones, so their order decides what wins. `floorKindsOf` settles which kinds of
 * floor the wording has to name.
 */
#include "scenes/game/rules/mission.h"

#include <fmt/core.h>

namespace zubbly {
namespace {

constexpr float smallTextSize = 23;
constexpr float tutorialTextY = 22;
constexpr Millis tutorialHold = 12000;
constexpr Size squareIcon{75, 75};

MissionIcon targetsIcon(const std::vector<LevelTarget>& targets) {
  // The first target in the list that has a picture decides. With a shield alien listed before a
  // boss, the shield alien is shown.
  for (const LevelTarget& target : targets) {
    switch (target.tile) {
      case TileType::FatAlien: return {"missionIcons_0003", squareIcon};
      case TileType::ShieldAlien: return {"missionIcons_0004", squareIcon};
      case TileType::Boss: return {"missionIcons_0006", {80, 75}};
      case TileType::CannibalAlien: return {"missionIcons_0007", {100, 100}};
      default: break;
    }
  }
  return {"missionIcons_0005", {100, 75}};
}

Mission floorMission(const GameState& state, const char* mixedFloorText) {
  const FloorKinds kinds = floorKindsOf(state);
  if (kinds == FloorKinds::OnlyPuddles) {
    return {.text = "Clean up all of the puddles!", .icon = {"missionicons_puddle", squareIcon}};
  }
  // A mixed floor shares the ice picture and differs only in its text.
  return {.text = kinds == FloorKinds::OnlyIce ? "Clean up all of the ice!" : mixedFloorText,
          .icon = {"missionicons_icecube", squareIcon}};
}

// What the goal says by itself. Only its level can put a list of targets into words.
Mission goalMission(const GameState& state, const char* mixedFloorText, const char* targetsText) {
  const LevelRecord& level = state.levelRecord;
  switch (level.gameMode) {
    case GameMode::Points: return {.text = fmt::format("Reach {} points!", level.levelScores[0])};
    case GameMode::Rescue:
      return {.text = fmt::format("Rescue {} mini monsters!", level.gameModeParams.targetSaved),
              .icon = {"missionIcons_0002", squareIcon}};
    case GameMode::IceAndPuddles: return floorMission(state, mixedFloorText);
    case GameMode::Targets: break;
  }
  return {.text = targetsText, .icon = targetsIcon(level.gameModeParams.targets)};
}

// Position and size change together: without a `y` the mission keeps both as they were.
void setSmallTextAt(Mission& mission, std::optional<float> y) {
  if (!y) return;
  mission.textY = *y;
  mission.textSize = smallTextSize;
}

void showClockAt(Mission& mission, Vec2 position) {
  mission.icon = {"clockIcon", {56, 56}};
  mission.iconPosition = position;
}

}  // namespace

// Judged from what is left now, so the answer can change as the floor is cleared. Ice alone still
// counts as both if it turns into puddles: 4 ice cubes and no puddles give `Both` when
// `iceBecomesPuddle` is set. Puddles alone count as both while an ice alien is on the board, and
// so does a floor with neither left.
FloorKinds floorKindsOf(const GameState& state) {
  const bool ice = state.progress.iceCubesLeft > 0;
  const bool puddles = state.progress.puddlesLeft > 0;
  if (ice && !puddles && !state.levelRecord.gameModeParams.iceBecomesPuddle) {
    return FloorKinds::OnlyIce;
  }
  const bool onlyPuddles = puddles && !ice && state.board.count(TileType::IceAlien) == 0;
  return onlyPuddles ? FloorKinds::OnlyPuddles : FloorKinds::Both;
}

// A level with a time limit is not a boss fight, even if it holds a boss slot.
bool isBossFight(const LevelRecord& level) {
  return level.gameMode == GameMode::Targets && level.levelTime == 0 &&
         level.holds(CellCode::BossSlot);
}

Mission missionAtStart(const GameState& state) {
  const LevelRecord& level = state.levelRecord;
  Mission mission = goalMission(state, "Clean up all of the ice\nand puddles!", "");
  if (state.tutorial.tutorialActive) {
    // A tutorial level needs at least one message, as `front` on an empty list is undefined. The
    // tutorial's text takes precedence over the special objective.
    mission.text = level.tutorialMessages.front();
    mission.hold = tutorialHold;
    setSmallTextAt(mission, tutorialTextY);
  } else if (!level.specialObjective.empty()) {
    mission.text = level.specialObjective;
    setSmallTextAt(mission, level.specialObjectiveOffset);
  }
  // Comes after the tutorial branch, so a level's own delay also replaces the tutorial's hold.
  if (level.specialDelay) mission.hold = *level.specialDelay;
  // The level's picture is used only if it has both a name and a size.
  if (const auto& size = level.specialImageWH; size && !level.specialImage.empty()) {
    mission.icon = {level.specialImage, {(*size)[0], (*size)[1]}};
  }
  // Last, so that on a timed level the clock replaces even the level's own picture.
  if (state.timedLevel()) showClockAt(mission, {-102, -36});
  return mission;
}

// `step` counts from 1: step 1 is the first message, and a step past the last makes `at` throw.
Mission tutorialMessage(const LevelRecord& level, int step, const MissionIcon& icon) {
  return {.text = level.tutorialMessages.at(step - 1),
          .titleY = -34,
          .textY = tutorialTextY,
          .textSize = smallTextSize,
          .icon = icon,
          .hold = tutorialHold};
}

Mission missionWhenPaused(const GameState& state) {
  const LevelRecord& level = state.levelRecord;
  Mission mission = goalMission(state, "Clean up all of the puddles\nand ice!",
                                "SpecialObjective text needed\nin game file");
  mission.textY = 14;
  // A rescue keeps its generated text with the number of minis, even if the level has wording of
  // its own.
  if (level.gameMode != GameMode::Rescue && !level.specialObjective.empty()) {
    mission.text = level.specialObjective;
  }
  // Applied even when the special text is not, so a rescue level with an offset gets the small
  // text too.
  setSmallTextAt(mission, level.specialObjectiveOffset);
  if (state.timedLevel()) showClockAt(mission, {-98, -36});
  return mission;
}

}  // namespace zubbly
