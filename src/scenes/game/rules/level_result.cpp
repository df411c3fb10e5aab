/*
 * Judges a finished attempt and works out the level's saved row that follows from it.
 * `tallyResult` changes a copy of the stored row and returns it, so storing it is up to the
 * caller.
 */
#include "scenes/game/rules/level_result.h"

#include "services/tuning.h"

namespace zubbly {
namespace {

constexpr int orbTutorialLevel = 8;  // of world 1

bool isWithinReach(int amount, int goal) {
  return goal - amount <= goal * nearlyWonPercent;
}

}  // namespace

int starsFor(const LevelRecord& level, int score) {
  if (score >= level.levelScores[2]) return 3;
  return score >= level.levelScores[1] ? 2 : 1;
}

bool isNearlyWon(const LevelRecord& level, const Progress& progress) {
  switch (level.gameMode) {
    case GameMode::Points: return isWithinReach(progress.score, level.levelScores[0]);
    case GameMode::Rescue:
      return level.gameModeParams.targetSaved - progress.minisSaved <= nearlyWonDropAliens;
    case GameMode::IceAndPuddles:
      return progress.puddlesLeft + progress.iceCubesLeft <= nearlyWonPuddleIce;
    case GameMode::Targets: break;
  }
  int amount = 0;
  int goal = 0;
  // The targets are pooled: 9 of 10 and 1 of 5 count as 10 of 15.
  for (const LevelTarget& target : progress.targets) {
    amount += target.amount;
    goal += target.target;
  }
  return isWithinReach(amount, goal);
}

LevelResult tallyResult(const LevelScoreRow& stored, const LevelRecord& level,
                        const Progress& progress, bool won) {
  LevelResult result{won, stored.score == 0, stored.stars, stored};
  LevelScoreRow& row = result.row;
  // The first win is itself counted, because the flag comes from the stored score and not from
  // this result.
  if (result.neverWonBefore) ++row.playsToWin;
  // Only a better win replaces the row's score and stars, so a weaker replay takes nothing away.
  if (won && progress.score > row.score) {
    row.score = progress.score;
    row.stars = starsFor(level, row.score);
  }
  if (!won && isNearlyWon(level, progress)) ++row.nearlyWon;
  return result;
}

bool earnsOrb(int stars, int starsBefore, int world, int level) {
  return stars == maxStars && starsBefore < maxStars && (world > 1 || level >= orbTutorialLevel);
}

}  // namespace zubbly
