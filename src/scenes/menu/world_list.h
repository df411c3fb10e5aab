// The eight worlds in the order of their islands, and the rules that open them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "save/records.h"

namespace zubbly {

class Database;

// The score rows of every world, world 1 first.
using AllScores = std::array<std::vector<LevelScoreRow>, worldCount>;

AllScores loadAllScores(Database& database);
int starTotal(const AllScores& scores);

struct WorldEntry {
  std::string_view image;
  int world = 1;
  bool active = false;  // open
  int stars = 0;        // the star total that opens it; 0 where none does
};

class WorldList {
 public:
  const WorldEntry& entry(int world) const;
  bool isOpen(int world) const { return entry(world).active; }

  // A hero that has been bought brings two worlds along.
  void applyCharacterWorlds(bool char1Unlocked, bool char2Unlocked);
  // Opens what the scores and their stars have earned. Returns the worlds that were shut before.
  std::vector<int> applyProgress(const AllScores& scores);

 private:
  // Answers whether it was shut.
  bool open(int world);

  std::array<WorldEntry, worldCount> entries_{{{"k", 1, true},
                                               {"s", 4, false, 80},
                                               {"c", 8, false, 200},
                                               {"cl", 3},
                                               {"i", 5},
                                               {"is", 2, false, 280},
                                               {"cv", 6, false, 340},
                                               {"j", 7}}};
};

}  // namespace zubbly
