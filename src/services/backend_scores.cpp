/*
 * Keeps three lists, the friends' ids, their scores and the player's own scores, each read from a
 * save file at the start. The player's scores are fetched, then compared with the local database,
 * which is uploaded when it knows a level that the backend lacks. Friends take two steps: their
 * social network ids are turned into player ids, then each player is asked for in turn. The list
 * is written to its file when the last answer is in.
 */
#include "services/backend_scores.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.h"
#include "platform/json_members.h"
#include "save/database.h"
#include "save/save_files.h"
#include "services/backend_session.h"

namespace zubbly {
namespace {

using nlohmann::json;

constexpr Millis requestSpacing = 150;

// That text member of each entry, without repeats.
std::vector<std::string> idsIn(const json& list, const char* key) {
  std::vector<std::string> ids;
  for (const json& entry : asList(list)) {
    const auto id = asText(member(entry, key));
    // Entries without that text are skipped. A linear search keeps the first appearance and the
    // order of the list.
    if (id && std::ranges::find(ids, *id) == ids.end()) ids.push_back(*id);
  }
  return ids;
}

// The reply nests each value, as in {"Data": {"scores": {"Value": "..."}}}.
std::optional<std::string> storedValue(const json& data, const char* key) {
  return asText(member(data, "Data", key, "Value"));
}

}  // namespace

BackendScores::BackendScores(Engine& engine, BackendSession& playfab, Database& database,
                             SaveFiles& files)
    : playfab_(playfab),
      database_(database),
      files_(files),
      console_(engine.host().console),
      fbFriends_(idsIn(files.loadFromFile("fbFriends", JsonShape::List), "id")),
      fbScores_(readFriendScores(files.loadFromFile("fbScores", JsonShape::List))),
      userScores_(readScoreEntries(files.loadFromFile("userScores", JsonShape::List))),
      scope_(engine),
      lookup_(engine),
      pass_(engine) {}

void BackendScores::setFriends(const json& friends) {
  files_.saveToFile(friends, "fbFriends");
  fbFriends_ = idsIn(friends, "id");
}

void BackendScores::getUserScores(bool skipFetch) {
  if (!playfab_.userId) return;
  // Compares with the scores already held, from the cache or an earlier fetch.
  if (skipFetch) return uploadScores();
  playfab_.call("GetUserData", {{"Keys", {"scores"}}, {"PlayFabId", *playfab_.userId}},
                scope_.guard([this](const json& data) { takeUserScores(data); }));
}

void BackendScores::takeUserScores(const json& data) {
  if (const auto scores = storedValue(data, "scores")) {
    // The scores are stored as JSON text inside the JSON reply, so they need decoding a second
    // time. Without that text the list held so far stays, and the upload check below uses it.
    userScores_ = readScoreEntries(decodeJson(*scores));
    console_.print(fmt::format("-- This many scores returned: {}", userScores_.size()));
  }
  uploadScores();
  files_.saveToFile(userScores_, "userScores");
}

void BackendScores::uploadScores() {
  std::vector<ScoreEntry> local;
  for (int world = 1; world <= worldCount; ++world) {
    for (const LevelScoreRow& row : database_.loadWorldScores(world)) {
      if (row.score > 0) local.push_back({.score = row.score, .level = row.id, .world = world});
    }
  }
  const auto isStored = [this](const ScoreEntry& entry) {
    return std::ranges::any_of(userScores_, [&](const ScoreEntry& stored) {
      return stored.level == entry.level && stored.world == entry.world;
    });
  };
  // Only a missing level starts an upload; a better score on a stored level does not. Once
  // started, it sends the whole local list: with levels 1 to 3 stored and 1 to 4 played, all four
  // go. An empty local list sends nothing.
  if (!std::ranges::all_of(local, isStored)) {
    playfab_.updateUserData({{"scores", json(local).dump()}});
  }
}

void BackendScores::getFriendsScores() {
  if (fbFriends_.empty()) return;
  lookup_.clear();
  playfab_.call("GetPlayFabIDsFromFacebookIDs", {{"FacebookIDs", fbFriends_}},
                lookup_.guard([this](const json& data) { startFetchPass(data); }));
}

void BackendScores::startFetchPass(const json& data) {
  const auto players = idsIn(member(data, "Data"), "PlayFabId");
  // Leaves the list of the last pass in place when no friend has a player id.
  if (players.empty()) return;

  // Ends the older pass before its list and counter are reused, so a late answer cannot add to the
  // new list or count against it.
  pass_.clear();
  fbScores_.clear();
  answersAwaited_ = players.size();
  fetchFriend(players.front());
  for (std::size_t i = 1; i < players.size(); ++i) {
    // Spreads the requests out: three players are asked for at 0, 150 and 300 ms.
    pass_.after(requestSpacing * static_cast<Millis>(i),
                [this, playerId = players[i]] { fetchFriend(playerId); });
  }
}

void BackendScores::fetchFriend(const std::string& playerId) {
  playfab_.call("GetUserCombinedInfo",
                {{"PlayFabId", playerId}, {"GetAccountInfo", false}, {"GetUserData", true}},
                pass_.guard([this, playerId](const json& data) { takeFriend(playerId, data); }));
}

void BackendScores::takeFriend(const std::string& playerId, const json& data) {
  if (member(data, "Data").is_structured()) {
    fbScores_.push_back(
        {.name = storedValue(data, "name").value_or(unknownName),
         .image = storedValue(data, "imageUrl").value_or(""),
         .playerId = playerId,
         .scores = readScoreEntries(decodeJson(storedValue(data, "scores").value_or("")))});
  }
  // A failed answer adds no friend but still counts, or one failure would keep the file from being
  // written.
  if (--answersAwaited_ == 0) files_.saveToFile(fbScores_, "fbScores");
}

}  // namespace zubbly
