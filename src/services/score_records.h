// Level results as the backend stores them, the player's own and the friends'.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace zubbly {

struct ScoreEntry {
  int score = 0;
  int level = 0;
  int world = 0;

  bool operator==(const ScoreEntry&) const = default;
};

struct FriendScores {
  std::string name;
  std::string image;  // the address of the friend's picture; empty when there is none
  std::string playerId;
  std::vector<ScoreEntry> scores;

  bool operator==(const FriendScores&) const = default;
};

// One player's score on one level, as the panels and the map show it.
struct FriendScoreRow {
  std::string name;
  std::string image;
  std::string playerId;
  int score = 0;

  bool operator==(const FriendScoreRow&) const = default;
};

// What stands in for the name of a friend whose record has none.
inline constexpr const char* unknownName = "...";

// The score of each friend who has one on the level, in the order of the friends.
std::vector<FriendScoreRow> friendScoreRows(const std::vector<FriendScores>& friends, int world,
                                            int level);

// Other players write these lists, so an entry of the wrong type or range is skipped.
std::vector<ScoreEntry> readScoreEntries(const nlohmann::json& list);
std::vector<FriendScores> readFriendScores(const nlohmann::json& list);

void to_json(nlohmann::json& json, const ScoreEntry& entry);
void to_json(nlohmann::json& json, const FriendScores& record);

}  // namespace zubbly
