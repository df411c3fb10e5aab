// Keeps the player's scores on the backend and fetches the friends'.
#pragma once

#include <string>
#include <vector>

#include "engine/scope.h"
#include "services/score_records.h"

namespace zubbly {

class BackendSession;
class Console;
class Database;
class SaveFiles;

// Failures are dropped silently: the lists stay as the last good fetch left them.
class BackendScores {
 public:
  // Reads the lists that the last run cached.
  BackendScores(Engine& engine, BackendSession& playfab, Database& database, SaveFiles& files);

  // In the order in which the answers came. A fetch may be half done.
  const std::vector<FriendScores>& fbScores() const { return fbScores_; }

  // Takes the "data" list of the social network's friends reply.
  void setFriends(const nlohmann::json& friends);

  // Fetches the player's stored scores, then uploads the local ones if a level is missing there.
  // Does nothing without a session.
  void getUserScores(bool skipFetch = false);
  void getFriendsScores();

 private:
  void takeUserScores(const nlohmann::json& data);
  void uploadScores();
  void startFetchPass(const nlohmann::json& data);
  void fetchFriend(const std::string& playerId);
  void takeFriend(const std::string& playerId, const nlohmann::json& data);

  BackendSession& playfab_;
  Database& database_;
  SaveFiles& files_;
  Console& console_;
  std::vector<std::string> fbFriends_;  // their ids on the social network
  std::vector<FriendScores> fbScores_;
  std::vector<ScoreEntry> userScores_;
  std::size_t answersAwaited_ = 0;
  Scope scope_;
  // A newer lookup or pass ends the older one, whose answers would list a friend twice.
  Scope lookup_;
  Scope pass_;
};

}  // namespace zubbly
