/*
 * Keeps the counters behind a level's goal and compares them with what the level asks for. Eaten
 * pieces arrive as batches of records and raise the targets they match, while floor pieces raise
 * or lower the ice and puddle counters. isGoalMet only reads the result, by the rule of the
 * level's game mode.
 */
#include "board/rules/goal_rules.h"

#include <algorithm>

namespace zubbly {
namespace {

bool isFinished(const LevelTarget& target) {
  return target.amount >= target.target;
}

bool countsFor(const LevelTarget& target, EatenRecord record) {
  // The look matters for plain aliens only, where it is the colour. A shield alien or boss changes
  // its look as it loses lives, so its type alone decides.
  return record.type == target.tile &&
         (target.tile != TileType::ColourAlien || record.frameId == frameIdOf(target.frame));
}

}  // namespace

const LevelTarget* currentOrderedTarget(std::span<const LevelTarget> targets) {
  // The search runs from the back, so of three unfinished targets the third comes first, then the
  // second.
  const auto found = std::find_if_not(targets.rbegin(), targets.rend(), isFinished);
  return found == targets.rend() ? nullptr : &*found;
}

void countTowardsTargets(std::span<LevelTarget> targets, bool ordered,
                         std::span<const EatenRecord> eaten) {
  const LevelTarget* current = currentOrderedTarget(targets);
  for (LevelTarget& target : targets) {
    if (ordered && &target != current) continue;
    for (const EatenRecord record : eaten) {
      // A full target takes no more: at 8 of 10, five matching records raise it to 10 and the
      // other three are dropped.
      if (countsFor(target, record) && !isFinished(target)) ++target.amount;
    }
  }
}

void countFloor(Progress& progress, FloorCode floor, bool iceBecomesPuddle, int sign) {
  const bool isIce = floor == FloorCode::IceCube;
  if (isIce) progress.iceCubesLeft += sign;
  // An ice cube that leaves a puddle behind counts in both numbers, so adding or removing one
  // moves both by 1.
  if (floor == FloorCode::Puddle || (isIce && iceBecomesPuddle)) progress.puddlesLeft += sign;
}

bool isGoalMet(const LevelRecord& level, const Progress& progress) {
  switch (level.gameMode) {
    case GameMode::Points: return progress.score >= level.levelScores[0];
    case GameMode::Targets: return std::ranges::all_of(progress.targets, isFinished);
    case GameMode::Rescue: return progress.minisSaved >= level.gameModeParams.targetSaved;
    case GameMode::IceAndPuddles: return progress.puddlesLeft == 0 && progress.iceCubesLeft == 0;
  }
  return false;
}

}  // namespace zubbly
