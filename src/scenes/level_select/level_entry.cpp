// The way from a node of the map, through the level info panel, into the level.
#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "panels/info_panel.h"
#include "panels/panels.h"
#include "scenes/cutscenes/cutscene_player.h"
#include "scenes/level_select/level_select_scene.h"
#include "services/services.h"
#include "ui/banner.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

// Coins, given once for a save: the coins1 flag in ExtraInfo records that it has been handed out.
constexpr int outOfHeartsGift = 60;

// A cutscene tied to one level of one world, shown before that level is first played. Most entries
// leave unlocksCharacter null, and playLevel() tests for that before unlocking.
struct StoryCutscene {
  int world;
  int level;
  int cutscene;
  const char* unlocksCharacter = nullptr;

  // Names the text file that marks the cutscene as seen: cutscene 4 gives "watchedCutscene4".
  // Renumbering a cutscene in the table would therefore show it again to players who have seen it.
  std::string watchedFlag() const { return "watchedCutscene" + std::to_string(cutscene); }
};

constexpr std::array<StoryCutscene, 7> storyCutscenes{{{1, 30, 4, "Zor"},
                                                       {3, 15, 5},
                                                       {3, 30, 6},
                                                       {5, 15, 7},
                                                       {5, 30, 8, "Vuraz"},
                                                       {7, 1, 9},
                                                       {7, 30, 10}}};

// Null when the level has no story. The result points into the constexpr table, so callbacks may
// keep it after the map is gone.
const StoryCutscene* storyBefore(int world, int level) {
  const auto found = std::ranges::find_if(storyCutscenes, [=](const StoryCutscene& story) {
    return story.world == world && story.level == level;
  });
  return found == storyCutscenes.end() ? nullptr : &*found;
}

// The player's own row comes only with a friend's.
std::vector<FriendScoreRow> scoreTable(const Services& services, int world, int level,
                                       int ownScore) {
  auto rows = friendScoreRows(services.scores.fbScores(), world, level);
  if (!rows.empty()) rows.push_back({"You!", services.authData.playerPicture(), "you", ownScore});
  // The player's row was pushed last and the sort is stable, so on a tie, say 500 each, the friend
  // stays above the player.
  std::ranges::stable_sort(rows, std::greater(), &FriendScoreRow::score);
  return rows;
}

}  // namespace

// Shuts the map at once, and with it the bars and the back key, so a second touch can't choose
// another node while the hero dives. onPanelReady() opens it again, or openLevelInfo() when no
// panel comes.
void LevelSelectScene::onNodeTouch(int level) {
  services_.audio.playSound("btnOpen");
  mapInputEnabled_ = false;
  panels_.dropLeavingInfoPanel();
  MapCharacter& character = map_->character();
  character.stopWaving();
  if (level == map_->characterNode()) {
    character.enterLevel([this, level] { openLevelInfo(level, /*noTrans=*/false); });
  } else {
    openLevelInfo(level, /*noTrans=*/false);
  }
}

void LevelSelectScene::openLevelInfo(int level, bool noTrans) {
  if (const auto record = loadPlayableLevel(context_, mapWorld_, level)) {
    const LevelScoreRow& row = progress_.row(level);
    InfoPanelOptions options{storeOptions("info", [this] { closeLevelInfo(); }),
                             level,
                             row.stars,
                             objectiveText(*record),
                             [this, level] { playLevel(level); },
                             scoreTable(services_, mapWorld_, level, row.score),
                             noTrans};
    // Replaces the handler set by storeOptions(): this panel must also report that it has slid in,
    // since that is what turns map input back on.
    options.onComplete = scope().guard([this](StoreEvent event) { onPanelReady(event); });
    if (insertPanel(panels_.showInfoPanel(std::move(options)))) return;
  }
  // Reached when the level can't be loaded or the panel refuses to open. No SlidIn event will
  // follow, so the map is opened and the hero brought back here.
  mapInputEnabled_ = true;
  map_->character().comeBack();
}

// The last panel may finish leaving while the hero dives into his node: the map stays shut then.
void LevelSelectScene::onPanelReady(StoreEvent event) {
  if (event == StoreEvent::SlidIn) mapInputEnabled_ = true;
  if (event == StoreEvent::OpenCoins) toggleCoinStore();
}

void LevelSelectScene::closeLevelInfo() {
  // Input stays off until the panel has slid in, so a close asked for before then is ignored.
  if (!mapInputEnabled_) return;
  services_.player.tutorialFunnel = false;
  services_.audio.playSound("btnClose");
  panels_.hideInfoPanel();
  map_->character().comeBack();
}

// The heart is taken by the game scene, not here.
void LevelSelectScene::playLevel(int level) {
  services_.audio.playSound("btnPlay");
  if (services_.hearts.numHearts() <= 0 && !debugEnabled) return playWithoutHearts();

  const StoryCutscene* story = storyBefore(mapWorld_, level);
  // Runs before the watched flag is looked at, so the character is unlocked even if the cutscene
  // itself is skipped.
  if (story && story->unlocksCharacter) services_.achievements.unlockChar(story->unlocksCharacter);

  // Both callbacks outlive the map, so neither refers to it.
  SceneContext& context = context_;
  const auto startLevel = [&context, level] { gotoGame(context, {.level = level}, slideDeeper); };
  if (!story || services_.files.getTextFile(story->watchedFlag())) return startLevel();
  // The flag is saved by this callback and not when the cutscene starts. Until it has run, the
  // level plays its story again.
  const auto onCutsceneDone = [&context, story] {
    context.services.files.saveTextFile(story->watchedFlag(), true);
  };
  context.cutscenes.init(story->cutscene, /*skipFadeIn=*/false, onCutsceneDone, startLevel);
  mapInputEnabled_ = false;
}

void LevelSelectScene::playWithoutHearts() {
  ExtraInfo extra = services_.database.loadExtraInfo();
  closeLevelInfo();
  // Sets the flag and reads its old value in one step. The first time that is false and the gift
  // follows; from then on it is true and the player goes straight to the lives store, with nothing
  // to save.
  if (std::exchange(extra.coins1, true)) return openLivesStore();

  services_.database.saveExtraInfo(extra);
  services_.player.addCoins(outOfHeartsGift);
  showGiftPopup();
}

// While the handle is set the back key won't leave for the menu. The lives store opens once the
// popup has gone, so the player can spend the coins there.
void LevelSelectScene::showGiftPopup() {
  giftPopup_ = add<Banner>(services_.audio, services_.panelScale());
  giftPopup_->addPanelBack();
  Group& panel = giftPopup_->content();
  panel.addAt<BitmapText>({0, -44}, fonts::title, "Oh uh...", 38);
  panel.addAt<BitmapText>(
      {0, 18}, fonts::body,
      "You don't have any lives left...\nTake these free coins and\nbuy some more!", 24);
  panel.addAt<Image>({-114, -56}, "images/gameUI/missions/get_lives_char.png", Size{72, 79});
  giftPopup_->show({}, {.onGone = [this] { openLivesStore(); }});
}

}  // namespace zubbly
