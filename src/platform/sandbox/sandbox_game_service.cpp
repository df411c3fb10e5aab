/*
 * Plays the part of a game service for one player, with scores and unlocked achievements in memory
 * and in a JSON file. Requests are written to the host's journal, checked against the identifiers
 * in the settings, and answered after a delay. keepScore() and keepUnlock() refuse when not
 * connected or when the identifier is unknown; otherwise they update the state that the two list
 * screens read. load() and save() must agree on the file's layout.
 */
#include "platform/sandbox/sandbox_game_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/json_file.h"
#include "platform/json_members.h"
#include "platform/sandbox/connection.h"
#include "platform/sandbox/game_service_listing.h"
#include "platform/settings.h"

namespace zubbly {
namespace {

constexpr Millis answerDelay = Connection::latency;

// Either platform's identifier is accepted, whichever platform the game runs on.
bool isKnownAs(const GameServiceIds& ids, const std::string& identifier) {
  return identifier == ids.iOS || identifier == ids.Android;
}

std::string withCommas(std::int64_t number) {
  return fmt::format("{}", fmt::group_digits(number));
}

}  // namespace

SandboxGameService::SandboxGameService(Engine& engine, const Settings& settings)
    : host_(engine.host()),
      settings_(settings),
      file_(host_.folders.documents / "sandboxGameService.json"),
      screens_(engine),
      scope_(engine) {
  load();
}

void SandboxGameService::init(GameNetwork network, Done onDone) {
  // Whether the service is reachable is read when the delay ends, not when init() is called.
  scope_.after(answerDelay, [this, network, onDone = std::move(onDone)] {
    // Only Play Games leaves signing in to the game.
    if (network == GameNetwork::GameCenter) connected_ = true;
    onDone(reachable);
  });
}

void SandboxGameService::signIn(bool userInitiated) {
  host_.journal.record("gameService", userInitiated ? "signIn" : "silentSignIn");
  // Takes effect at once, without the delay. userInitiated changes nothing but the journal entry.
  connected_ = reachable;
}

void SandboxGameService::setHighScore(const std::string& leaderboard, std::int64_t score,
                                      Done onDone) {
  host_.journal.record("leaderboard", fmt::format("{} {}", leaderboard, score));
  // keepScore() runs now, while the arguments are bound, and its result waits for the delay.
  scope_.after(answerDelay, std::bind(std::move(onDone), keepScore(leaderboard, score)));
}

void SandboxGameService::unlockAchievement(const UnlockRequest& request,
                                           std::function<void(const UnlockAnswer&)> onAnswer) {
  host_.journal.record("achievement", request.identifier);
  // Here the work itself waits, so the connection is judged when the delay ends. The request is
  // copied to last until then.
  scope_.after(answerDelay, [this, request, onAnswer = std::move(onAnswer)] {
    onAnswer({.accepted = keepUnlock(request), .isCompleted = request.percentComplete >= 100});
  });
}

// A lone player's best total is the same for every time scope.
void SandboxGameService::showLeaderboards(TimeScope timeScope) {
  host_.journal.record("gameService",
                       timeScope == TimeScope::Week ? "weeklyLeaderboards" : "leaderboards");
  std::vector<ServiceRow> rows;
  for (std::size_t world = 0; world < leaderboardTitles.size(); ++world) {
    // Scores are stored under the iOS identifier, so that is the one to look up. The settings need
    // a leaderboard for each title, or at() throws.
    const auto score = scores_.find(settings_.useLeaderboards.at(world).iOS);
    const bool played = score != scores_.end();
    rows.push_back({.title = leaderboardTitles[world],
                    .detail = played ? withCommas(score->second) + " points" : "No score yet",
                    .mark = std::to_string(world + 1),
                    .earned = played});
  }
  screens_.showList("Leaderboards", "Your best total in each world", std::move(rows));
}

void SandboxGameService::showAchievements() {
  host_.journal.record("gameService", "achievements");
  std::vector<ServiceRow> rows;
  for (const auto& [name, title, description] : achievementListings) {
    // The mark is left empty, which puts a star on the medal.
    rows.push_back({.title = title, .detail = description, .earned = unlocked_.contains(name)});
  }
  // Moves the unlocked rows to the front and returns the locked ones that follow. With 29 rows and
  // 26 locked, the summary reads "3 of 29 unlocked".
  const auto locked = std::ranges::stable_partition(rows, &ServiceRow::earned);
  const auto summary = fmt::format("{} of {} unlocked", rows.size() - locked.size(), rows.size());
  screens_.showList("Achievements", summary, std::move(rows));
}

bool SandboxGameService::keepScore(const std::string& leaderboard, std::int64_t score) {
  const auto board = std::ranges::find_if(
      settings_.useLeaderboards, [&](const auto& ids) { return isKnownAs(ids, leaderboard); });
  if (!isConnected() || board == settings_.useLeaderboards.end()) return false;
  // A new board starts at 0. After 900, a score of 700 leaves 900 in place and is still accepted
  // if the file can be saved.
  scores_[board->iOS] = std::max(scores_[board->iOS], score);
  return save();
}

bool SandboxGameService::keepUnlock(const UnlockRequest& request) {
  const auto listing = std::ranges::find_if(achievementListings, [&](const auto& candidate) {
    // Each listed name must have an entry in the settings, as at() throws for a missing one.
    return isKnownAs(settings_.useAchievements.at(candidate.name), request.identifier);
  });
  if (!isConnected() || listing == achievementListings.end()) return false;
  // Partial progress is accepted but not kept.
  if (request.percentComplete < 100) return true;
  // The insertion stands first so that it happens even when no banner is wanted. It succeeds once
  // for each name, so a repeated unlock shows no second banner.
  if (unlocked_.insert(listing->name).second && request.showsCompletionBanner) {
    screens_.showBanner(listing->title);
  }
  return save();
}

void SandboxGameService::load() {
  const nlohmann::json saved = loadJsonFile(file_, JsonShape::Record, host_.console);
  for (const auto& [board, score] : member(saved, "scores").items()) {
    // An entry of the wrong type is skipped on its own, and the rest still load.
    if (score.is_number_integer()) scores_[board] = score;
  }
  for (const nlohmann::json& name : asList(member(saved, "achievements"))) {
    if (name.is_string()) unlocked_.insert(name);
  }
}

bool SandboxGameService::save() {
  // The map becomes an object and the set a list, the shapes that load() expects.
  const nlohmann::json saved{{"scores", scores_}, {"achievements", unlocked_}};
  return saveFile(file_, encodeJson(saved), host_.console);
}

}  // namespace zubbly
