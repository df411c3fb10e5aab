/*
 * Reads level results from JSON, writes them back, and picks out the friends' scores for one
 * level. Reading drops what is unusable entry by entry, so one bad entry does not cost the rest of
 * the list.
 */
#include "services/score_records.h"

#include <limits>

#include "platform/json_members.h"
#include "save/records.h"

namespace zubbly {

std::vector<ScoreEntry> readScoreEntries(const nlohmann::json& list) {
  std::vector<ScoreEntry> entries;
  for (const auto& entry : asList(list)) {
    const auto score = asWholeNumber(member(entry, "score"), 0, std::numeric_limits<int>::max());
    const auto level = asWholeNumber(member(entry, "level"), 1, levelsPerWorld);
    const auto world = asWholeNumber(member(entry, "world"), 1, worldCount);
    // All three numbers must pass their checks. A score of 0 is kept, but a level or world of 0
    // drops the entry.
    if (score && level && world) entries.push_back({*score, *level, *world});
  }
  return entries;
}

std::vector<FriendScores> readFriendScores(const nlohmann::json& list) {
  std::vector<FriendScores> records;
  for (const auto& record : asList(list)) {
    const auto playerId = asText(member(record, "playerId"));
    // The id is the one required field, because `friendScoreRows` tells players apart by it. A
    // missing name or picture gets a substitute below.
    if (!playerId) continue;
    records.push_back({.name = asText(member(record, "name")).value_or(unknownName),
                       .image = asText(member(record, "image")).value_or(""),
                       .playerId = *playerId,
                       .scores = readScoreEntries(member(record, "scores"))});
  }
  return records;
}

std::vector<FriendScoreRow> friendScoreRows(const std::vector<FriendScores>& friends, int world,
                                            int level) {
  std::vector<FriendScoreRow> rows;
  for (const FriendScores& each : friends) {
    // The first matching entry is taken, not the highest: 300 followed by 500 for the same level
    // yields 300.
    const auto entry = std::ranges::find_if(each.scores, [=](const ScoreEntry& score) {
      return score.world == world && score.level == level;
    });
    // A friend may occur twice in the list. Only rows already made are checked, so an earlier
    // record without a score on this level does not keep a later one out.
    const bool listed = std::ranges::count(rows, each.playerId, &FriendScoreRow::playerId) > 0;
    if (entry != each.scores.end() && !listed) {
      rows.push_back({each.name, each.image, each.playerId, entry->score});
    }
  }
  return rows;
}

void to_json(nlohmann::json& json, const ScoreEntry& entry) {
  json = {{"score", entry.score}, {"level", entry.level}, {"world", entry.world}};
}

void to_json(nlohmann::json& json, const FriendScores& record) {
  json = {{"name", record.name}, {"playerId", record.playerId}, {"scores", record.scores}};
  // An empty address is left out, and `readFriendScores` turns the missing member back into an
  // empty one.
  if (!record.image.empty()) json["image"] = record.image;
}

}  // namespace zubbly
