/*
 * Connects the game to Play Games on Android and to Game Center elsewhere. Each start initialises
 * the service, and on Android a successful one goes on to a sign-in. The two screens open only if
 * `requireSignIn` allows it.
 */
#include "services/score_info.h"

#include <utility>

#include "engine/engine.h"
#include "platform/game_service.h"
#include "platform/host.h"
#include "save/save_files.h"

namespace zubbly {
namespace {

constexpr const char* signInAskedFlag = "requestedPGSLogin";
constexpr Millis signInAskedDelay = 500;

}  // namespace

ScoreInfo::ScoreInfo(Engine& engine, GameService& service, const Settings& settings,
                     PlatformName platform, SaveFiles& files)
    : service_(service),
      settings_(settings),
      platform_(platform),
      files_(files),
      console_(engine.host().console),
      scope_(engine) {
  // Called from the body because it needs `scope_`, the last member to be built.
  start();
}

void ScoreInfo::start() {
  service_.init(onAndroid() ? GameNetwork::PlayGames : GameNetwork::GameCenter,
                scope_.guard([this](bool ok) {
                  if (ok && onAndroid()) signInAutomatically();
                }));
}

void ScoreInfo::setHighScore(std::int64_t value, int world) {
  // Worlds count from 1 and the list from 0, so world 1 uses entry 0. A world without an entry
  // makes `at` throw.
  service_.setHighScore(settings_.useLeaderboards.at(world - 1).on(platform_), value,
                        scope_.guard([this](bool ok) {
                          if (ok) console_.print("Score submitted");
                        }));
}

void ScoreInfo::unlockAchievement(const std::string& name, std::function<void(bool)> onResult) {
  service_.unlockAchievement(
      {.identifier = settings_.useAchievements.at(name).on(platform_)},
      scope_.guard([onResult = std::move(onResult)](const UnlockAnswer& answer) {
        // An accepted answer that says nothing about completion counts as completed; one that says
        // false is reported as false.
        if (onResult) onResult(answer.accepted && answer.isCompleted.value_or(true));
      }));
}

void ScoreInfo::showLeaderboards() {
  if (requireSignIn()) {
    service_.showLeaderboards(onAndroid() ? TimeScope::AllTime : TimeScope::Week);
  }
}

void ScoreInfo::showAchievements() {
  if (requireSignIn()) service_.showAchievements();
}

// Only the first sign-in after installation may interrupt the player.
void ScoreInfo::signInAutomatically() {
  // The flag in memory is set by the first call whatever the file says, so later calls in the same
  // run are never `first`.
  const bool first = !std::exchange(signInAsked_, true) && !files_.getTextFile(signInAskedFlag);
  if (first) scope_.after(signInAskedDelay, [this] { files_.saveTextFile(signInAskedFlag, true); });
  service_.signIn(/*userInitiated=*/first);
}

// A false answer drops the request: nothing here opens the screen once the sign-in is done, so the
// player has to ask again.
bool ScoreInfo::requireSignIn() {
  if (!onAndroid() || service_.isConnected()) return true;
  service_.signIn(/*userInitiated=*/true);
  return false;
}

}  // namespace zubbly
