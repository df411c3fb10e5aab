#include "scenes/menu/monster_gallery.h"

#include <algorithm>

namespace zubbly {
namespace {

struct Haunt {
  int world;
  int level;
};

struct Monster {
  std::string_view frame;
  std::vector<Haunt> haunts;    // a win in any of them meets it
  std::vector<int> homeWorlds;  // a hero is also met once one of these is open, won or bought
};

std::vector<Monster> monsters() {
  return {
      {"1", {{1, 1}}},            // green
      {"2", {{2, 1}}, {2, 6}},    // Vuraz
      {"3", {{4, 1}}, {4, 8}},    // Zor
      {"4", {{1, 1}}},            // yellow
      {"5", {{1, 6}}},            // cannibal
      {"6", {{1, 4}}},            // caged
      {"7", {{1, 2}}},            // red
      {"8", {{1, 26}}},           // ice
      {"9", {{5, 5}, {4, 17}}},   // cracked shield
      {"10", {{1, 3}}},           // purple
      {"11", {{1, 22}}},          // boss
      {"12", {{5, 23}, {8, 6}}},  // whole shield
      {"13", {{1, 18}}},          // pink
      {"14", {{1, 11}}},          // fat
      {"15", {{3, 12}, {4, 4}}},  // ghost
  };
}

}  // namespace

std::vector<GalleryPicture> monsterGallery(const AllScores& scores, const WorldList& worlds) {
  const auto won = [&](Haunt at) { return scores.at(at.world - 1).at(at.level - 1).score > 0; };
  const auto open = [&](int world) { return worlds.isOpen(world); };

  std::vector<GalleryPicture> pictures;
  for (const Monster& monster : monsters()) {
    pictures.push_back({monster.frame, std::ranges::any_of(monster.haunts, won) ||
                                           std::ranges::any_of(monster.homeWorlds, open)});
  }
  return pictures;
}

}  // namespace zubbly
