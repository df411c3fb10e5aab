/*
 * Checks which worlds are open and which monsters the gallery counts as met, without starting a
 * game. Scores are made up from a list of wins and a number of stars, fed to a WorldList, and the
 * open worlds or met pictures are read back.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "scenes/menu/monster_gallery.h"
#include "scenes/menu/world_list.h"

namespace zubbly {
namespace {

using testing::ElementsAre;

struct Win {
  int world;
  int level;
};

// The stars lie on levels that open nothing by themselves.
AllScores scoresOf(const std::vector<Win>& wins, int stars = 0) {
  AllScores scores;
  for (auto& rows : scores) {
    for (int level = 1; level <= levelsPerWorld; ++level) {
      // Up to three stars go to each level until they run out: 79 fill 26 levels and leave one
      // star for the next. First and last levels are passed over because a win there can open a
      // world.
      const int share = level == 1 || level == levelsPerWorld ? 0 : std::min(stars, 3);
      rows.push_back({.id = level, .stars = share});
      stars -= share;
    }
  }
  for (const auto [world, level] : wins) scores[world - 1][level - 1].score = 500;
  return scores;
}

std::vector<int> openWorlds(const WorldList& list) {
  std::vector<int> open;
  for (int world = 1; world <= worldCount; ++world) {
    if (list.isOpen(world)) open.push_back(world);
  }
  return open;
}

std::vector<std::string_view> met(const std::vector<Win>& wins, const WorldList& list = {}) {
  std::vector<std::string_view> frames;
  for (const GalleryPicture& picture : monsterGallery(scoresOf(wins), list)) {
    if (picture.met) frames.push_back(picture.frame);
  }
  return frames;
}

TEST(WorldUnlocks, ScoresAndStarsOpenWorldsExactlyAtTheirBoundaries) {
  // Star counts come in pairs around each boundary: 79 and 80 for world 4, 199 and 200 for 8, 279
  // and 280 for 2, 339 and 340 for 6.
  const struct {
    std::vector<Win> wins;
    int stars;
    std::vector<int> open;
  } cases[] = {
      {{}, 79, {1}},           {{}, 80, {1, 4}},           {{}, 199, {1, 4}},
      {{}, 200, {1, 4, 8}},    {{}, 279, {1, 4, 8}},       {{}, 280, {1, 2, 4, 8}},
      {{}, 339, {1, 2, 4, 8}}, {{}, 340, {1, 2, 4, 6, 8}}, {{{1, 1}, {1, 29}, {6, 2}}, 0, {1}},
      {{{1, 30}}, 0, {1, 3}},  {{{3, 1}}, 0, {1, 3}},      {{{3, 30}}, 0, {1, 3, 5}},
      {{{5, 30}}, 0, {1, 5}},  {{{6, 1}}, 0, {1, 6}},
  };
  for (const auto& [wins, stars, open] : cases) {
    // A fresh list for each case, so that worlds opened by one do not carry over.
    WorldList list;
    list.applyProgress(scoresOf(wins, stars));
    EXPECT_EQ(openWorlds(list), open) << stars << " stars, " << wins.size() << " wins";
  }
}

TEST(WorldUnlocks, ABoughtHeroOpensTwoWorldsThatThenDoNotCountAsEarned) {
  WorldList zor;
  zor.applyCharacterWorlds(true, false);
  EXPECT_THAT(openWorlds(zor), ElementsAre(1, 4, 8));
  // 280 stars would also earn 4 and 8, but these are open already and are not reported. World 3 is
  // earned twice over and reported once.
  EXPECT_THAT(zor.applyProgress(scoresOf({{1, 30}, {3, 1}}, 280)), ElementsAre(3, 2));

  WorldList vuraz;
  vuraz.applyCharacterWorlds(false, true);
  EXPECT_THAT(openWorlds(vuraz), ElementsAre(1, 2, 6));
}

TEST(MonsterGallery, AMonsterIsMetByAWinInAnyOfItsLevelsAndAHeroByAnOpenWorld) {
  EXPECT_THAT(met({{1, 5}}), ElementsAre());
  EXPECT_THAT(met({{1, 1}, {1, 22}}), ElementsAre("1", "4", "11"));
  EXPECT_THAT(met({{5, 5}, {8, 6}}), ElementsAre("9", "12"));

  WorldList list;
  list.applyProgress(scoresOf({{6, 1}}));
  // No win is passed here, so the picture comes from the open world 6 alone.
  EXPECT_THAT(met({}, list), ElementsAre("2"));
}

}  // namespace
}  // namespace zubbly
