/*
 * Answers backend operations from player records held in memory and kept in one JSON file. The
 * constructor loads the file into players_, and answer() routes each request by its operation
 * name. Login needs no session; it adds the player and the test friends and issues a ticket
 * through playerOfTicket_. The other operations need such a ticket, and updateUserData() uses it
 * to find whose record to change before it writes the whole map back.
 */
#include "platform/sandbox/backend_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/files.h"
#include "platform/json_file.h"
#include "platform/json_members.h"
#include "platform/sandbox/test_accounts.h"
#include "platform/social_network.h"

namespace zubbly {
namespace {

using nlohmann::json;

constexpr int worldsPlayed = 8;

json ok(json data) {
  return {{"code", 200}, {"status", "OK"}, {"data", std::move(data)}};
}

json badRequest() {
  return {{"code", 400}, {"status", "BadRequest"}};
}

json unauthorized() {
  return {{"code", 401}, {"status", "Unauthorized"}};
}

std::string playerIdOf(std::string_view socialId) {
  return fmt::format("LOCAL{}", socialId);
}

// Scores rise through a world and wobble a little, so that the friends' order changes.
BackendServer::Record recordOf(const TestAccount& account, const std::string& graphHost) {
  json scores = json::array();
  for (int world = 1; world <= worldsPlayed; ++world) {
    for (int level = 1; level <= account.levelsWon; ++level) {
      const int middling = 6000 + 600 * level + 700 * world;
      const int wobble = (level * account.levelsWon + world) % 7 * 5;
      // The wobble adds 0 to 30 to the skill, and integer division rounds down to a multiple of
      // 50. World 2, level 3 gives a middling 9200; with 10 levels won the wobble is 32 % 7 * 5 =
      // 20, so a skill of 70 gives 8280, stored as 8250.
      const int score = middling * (account.skill + wobble) / 100 / 50 * 50;
      scores.push_back({{"score", score}, {"level", level}, {"world", world}});
    }
  }
  return {{"name", std::string(account.firstName)},
          {"imageUrl", profilePictureAddress(graphHost, account.id)},
          {"scores", scores.dump()}};
}

// Equal keys are overwritten and other keys stay. Members that are not strings are skipped,
// because a Record holds text alone.
void takeTexts(const json& data, BackendServer::Record& record) {
  for (const auto& [key, value] : data.items()) {
    if (value.is_string()) record[key] = value;
  }
}

}  // namespace

BackendServer::BackendServer(std::filesystem::path file, std::string graphHost, Console& console)
    : file_(std::move(file)), graphHost_(std::move(graphHost)), console_(console) {
  const json saved = loadJsonFile(file_, JsonShape::Record, console_);
  for (const auto& [id, data] : saved.items()) takeTexts(data, players_[id]);
}

json BackendServer::answer(const std::string& operation, const json& request,
                           const std::string& sessionTicket) {
  if (operation == "LoginWithFacebook") return login(request);

  const auto session = playerOfTicket_.find(sessionTicket);
  // Tickets live in memory, so one from an earlier run ends here with 401, whatever the operation.
  if (session == playerOfTicket_.end()) return unauthorized();
  if (operation == "UpdateUserData") return updateUserData(request, session->second);
  if (operation == "GetUserData" || operation == "GetUserCombinedInfo") return userData(request);
  if (operation == "GetPlayFabIDsFromFacebookIDs") return playersOfSocialIds(request);
  return badRequest();
}

json BackendServer::login(const json& request) {
  if (member(request, "AccessToken") != testPlayer.accessToken()) return unauthorized();

  const std::string id = playerIdOf(testPlayer.id);
  // try_emplace leaves a record that came from the file as it was, here and for the friends below.
  players_.try_emplace(id);
  for (const TestAccount& account : testFriends) {
    players_.try_emplace(playerIdOf(account.id), recordOf(account, graphHost_));
  }
  // Tickets are not removed, so the count makes each one new: the first login of a run ends in 1,
  // the second in 2.
  const std::string ticket = fmt::format("ticket-{}-{}", id, playerOfTicket_.size() + 1);
  playerOfTicket_[ticket] = id;
  return ok({{"SessionTicket", ticket}, {"PlayFabId", id}});
}

json BackendServer::updateUserData(const json& request, const std::string& caller) {
  const json& data = member(request, "Data");
  if (!data.is_object()) return badRequest();
  takeTexts(data, players_[caller]);
  if (!saveFile(file_, encodeJson(players_, /*indent=*/2), console_)) {
    return {{"code", 500}, {"status", "InternalError"}};
  }
  return ok(json::object());
}

json BackendServer::userData(const json& request) const {
  // The player comes from the request and not from the ticket, so a friend's record can be read
  // too.
  const auto player = players_.find(asText(member(request, "PlayFabId")).value_or(""));
  if (player == players_.end()) return badRequest();

  const auto& keys = asList(member(request, "Keys"));
  json data = json::object();
  for (const auto& [key, value] : player->second) {
    // No keys means the whole record. A requested key that the record lacks is left out without an
    // error.
    if (keys.empty() || std::ranges::count(keys, json(key))) data[key] = {{"Value", value}};
  }
  return ok({{"Data", data}});
}

json BackendServer::playersOfSocialIds(const json& request) const {
  json found = json::array();
  for (const json& socialId : asList(member(request, "FacebookIDs"))) {
    const std::string id = playerIdOf(asText(socialId).value_or(""));
    // Ids without a record are dropped, so the reply can be shorter than the request.
    if (players_.contains(id)) found.push_back({{"FacebookId", socialId}, {"PlayFabId", id}});
  }
  return ok({{"Data", found}});
}

}  // namespace zubbly
