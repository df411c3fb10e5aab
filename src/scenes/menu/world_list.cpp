/*
 * Gathers the saved scores of all worlds and works out which worlds they open. Both apply methods
 * go through open(), which can only set a world's flag, so applying a rule twice changes nothing.
 */
#include "scenes/menu/world_list.h"

#include <algorithm>
#include <utility>

#include "catalogue/world_layout.h"
#include "save/database.h"

namespace zubbly {

AllScores loadAllScores(Database& database) {
  AllScores scores;
  for (int world = 1; world <= worldCount; ++world) {
    scores[world - 1] = database.loadWorldScores(world);
  }
  return scores;
}

int starTotal(const AllScores& scores) {
  int total = 0;
  for (const auto& rows : scores) {
    for (const LevelScoreRow& row : rows) total += row.stars;
  }
  return total;
}

// The entries stand in island order, hence the search by number. The number must be one of the
// eight, as the result is dereferenced unchecked.
const WorldEntry& WorldList::entry(int world) const {
  return *std::ranges::find(entries_, world, &WorldEntry::world);
}

bool WorldList::open(int world) {
  return !std::exchange(std::ranges::find(entries_, world, &WorldEntry::world)->active, true);
}

void WorldList::applyCharacterWorlds(bool char1Unlocked, bool char2Unlocked) {
  if (char1Unlocked) {
    for (const int world : {4, 8}) open(world);
  }
  if (char2Unlocked) {
    for (const int world : {2, 6}) open(world);
  }
}

std::vector<int> WorldList::applyProgress(const AllScores& scores) {
  std::vector<int> opened;
  const auto earn = [&](int world) {
    if (open(world)) opened.push_back(world);
  };

  for (int world = 1; world <= worldCount; ++world) {
    for (const LevelScoreRow& row : scores[world - 1]) {
      // A win on the last level earns its own world as well as the one after it.
      if (row.score == 0) continue;
      if (row.id == 1 || row.id == levelsPerWorld) earn(world);
      if (row.id == levelsPerWorld) earn(worldAfter(world));
    }
  }
  const int stars = starTotal(scores);
  for (const WorldEntry& entry : entries_) {
    // Without the first test, worlds with no star price would open at a total of 0. A total of 200
    // opens worlds 4 and 8.
    if (entry.stars > 0 && stars >= entry.stars) earn(entry.world);
  }
  return opened;
}

}  // namespace zubbly
