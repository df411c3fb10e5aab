// One attempt at one level, by a new player in a game of its own.
#pragma once

#include <filesystem>
#include <vector>

#include "bot/bot.h"

namespace zubbly {

struct LevelId {
  int world = 1;
  int level = 1;

  auto operator<=>(const LevelId&) const = default;
};

struct Trial {
  LevelId id;
  Skill skill = Skill::Skilled;
  std::uint64_t seed = 1;
  std::filesystem::path resources;
  std::filesystem::path levels;  // the folder that holds "levels/": the resources, or assets/
};

// Every level that has a file, in order.
std::vector<LevelId> listLevels(const std::filesystem::path& levels);

// May run on any thread. The same trial gives the same result.
AttemptResult runTrial(const Trial& trial);

}  // namespace zubbly
