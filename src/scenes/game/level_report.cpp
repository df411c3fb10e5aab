/*
 * Passes the start, the result and the leaving of a level on to the save file, analytics, tracking
 * and achievements. The world and level come from the shared Player, so it must still describe the
 * level played when these functions are called. A result is first tallied against the stored row,
 * then saved, and only then reported.
 */
#include "scenes/game/level_report.h"

#include <fmt/core.h>

#include <span>

#include "engine/engine.h"
#include "services/services.h"
#include "services/tuning.h"

namespace zubbly {
namespace {

void trackFunnel(Services& services, std::span<const char* const> eventsByLevel) {
  const Player& player = services.player;
  if (!player.tutorialFunnel || player.currentWorld != 1) return;
  // Levels count from 1 and the list from 0. With five events, level 5 sends the one at index 4
  // and level 6 sends nothing.
  if (player.currentLevel > std::ssize(eventsByLevel)) return;
  services.tracking.track(eventsByLevel[player.currentLevel - 1]);
}

EventParameters withLevel(const Player& player, EventParameters parameters) {
  // Both are inserted in one step, which keeps the world before the level and the caller's
  // parameters after them.
  parameters.insert(parameters.begin(),
                    {{"world", player.currentWorld}, {"level", player.currentLevel}});
  return parameters;
}

void printNearlyWonChecks(Console& console, const GameState& state) {
  const Progress& progress = state.progress;
  switch (state.levelRecord.gameMode) {
    // A Points level has no counted goals to print.
    case GameMode::Points: break;
    case GameMode::Targets:
      console.print("--TARGET LEVEL NEARLY WON CHECKS");
      for (const LevelTarget& target : progress.targets) {
        console.print(fmt::format("{} of {}", target.amount, target.target));
      }
      break;
    case GameMode::Rescue:
      console.print("--TARGET SAVED NEARLY WON CHECKS");
      console.print(fmt::format("{} of {}", progress.minisSaved,
                                state.levelRecord.gameModeParams.targetSaved));
      break;
    case GameMode::IceAndPuddles:
      console.print("--ICE/PUDDLES NEARLY WON CHECKS");
      console.print(fmt::format("{} ice, {} puddles", progress.iceCubesLeft, progress.puddlesLeft));
      break;
  }
}

void reportWin(Services& services, const LevelResult& result, int movesRemaining) {
  const LevelScoreRow& row = result.row;
  EventParameters parameters{{"score", row.score},
                             {"stars", row.stars},
                             {"playsToWin", row.playsToWin},
                             {"movesRemaining", movesRemaining}};
  // The nearly-won figure goes out only with a first win; a replay is logged under another name
  // and without it.
  if (result.neverWonBefore) parameters.emplace_back("nearlyWon", row.nearlyWon);
  logLevelEvent(services, result.neverWonBefore ? "level_complete" : "level_replayed", parameters);
  ++services.player.sessionLevels;
  trackFunnel(services, tracked::tutorialFunnelEnds);

  const int world = services.player.currentWorld;
  // The total is read from the database, so the level's row has to be saved before this runs.
  services.scoreInfo.setHighScore(services.database.loadWorldTotal(world), world);
  services.achievements.iterateLevelComplete(world, services.player.currentLevel);
  services.achievements.checkTotalScores();
  if (services.playfab.userId) services.scores.getUserScores(/*skipFetch=*/true);
}

}  // namespace

void logLevelEvent(Services& services, const std::string& name, EventParameters parameters) {
  services.analytics.logEvent(name, withLevel(services.player, std::move(parameters)));
}

void reportLevelStart(Services& services) {
  // Sent before the flag is cleared below, or the last funnel level would never report its start.
  trackFunnel(services, tracked::tutorialFunnelStarts);
  Player& player = services.player;
  // The funnel ends at the last level in the list of start events, so its length follows that
  // list.
  if (player.currentWorld == 1 &&
      player.currentLevel == std::ssize(tracked::tutorialFunnelStarts)) {
    player.tutorialFunnel = false;
  }
}

LevelResult recordLevelResult(Services& services, const GameState& state, bool won) {
  const Player& player = services.player;
  // Loaded before the save below replaces it, because the tally compares the new result with the
  // old row.
  const auto stored = services.database.loadLevelScore(player.currentWorld, player.currentLevel);
  const LevelResult result = tallyResult(stored, state.levelRecord, state.progress, won);
  services.database.saveLevelScore(player.currentWorld, result.row);
  if (debugEnabled) printNearlyWonChecks(services.engine.host().console, state);

  if (won) {
    reportWin(services, result, state.progress.movesLeftAtBonus);
  } else {
    // A loss is logged with 0 stars whatever the saved row holds.
    logLevelEvent(services, "level_failed", {{"score", result.row.score}, {"stars", 0}});
  }
  return result;
}

void reportLevelLeft(Services& services) {
  // Leaving is reported only when the player has no hearts left.
  if (services.hearts.numHearts() > 0) return;
  services.tracking.track(tracked::energyEmpty, withLevel(services.player, {}));
}

}  // namespace zubbly
