/*
 * Builds a small level and plays it through the real game scene, so that tests can speak of
 * munching aliens instead of screen positions. A level is placed on the screen, entered, and
 * brought to the point where the board takes a drag. From there a drag is worked out from the
 * hero's cell and sent as touches, and results are read from the board, the database, the stage or
 * the console.
 */
#include "scenes/played_level.h"

#include <algorithm>

#include "catalogue/level_loader.h"

namespace zubbly {

LevelRecord twoPathLevel(GameMode mode, int turnsAllowed) {
  constexpr int bottom = 4;
  LevelRecord record{.gridY = 90,
                     .tileTypes = 1,
                     .levelScores = {600, 700, 800},
                     .turnsAllowed = turnsAllowed,
                     .comboThreshold = {20, 24, 28, 32},
                     .dropDelay = 1,
                     .gameMode = mode,
                     .level = {bottom + 1, 7}};
  std::ranges::fill(record.level, CellCode::ColourAlien);
  record.level[{bottom, 0}] = CellCode::Hero;
  if (mode == GameMode::Targets) {
    // Six is two paths of three, the same sum that the six puddles below come to.
    record.gameModeParams.targets = {{.target = 6}};
  } else if (mode == GameMode::Rescue) {
    record.gameModeParams = {.targetSaved = 1, .maxOnScreen = 1};
    record.level[{bottom - 1, 5}] = CellCode::MiniMonster;
  } else if (mode == GameMode::IceAndPuddles) {
    record.puddles = {bottom + 1, 7};
    for (int col = 1; col < 7; ++col) record.puddles[{bottom, col}] = FloorCode::Puddle;
  }
  return record;
}

void PlayedLevel::enter(const LevelRecord& record, int world, int level) {
  services.enterWorld(world);
  // Placing changes the record, so it works on a copy and the caller's level can be used again.
  LevelRecord placed = record;
  placeBoard(placed, game.engine.screen().width, game.engine.screen().height);
  ASSERT_TRUE(gotoGame(game.game.context, {.level = level}, placed, {}));
  game.step();
}

void PlayedLevel::start(const LevelRecord& record, int world, int level) {
  enter(record, world, level);
  settle();
}

LevelScoreRow PlayedLevel::savedRow() {
  return services.database.loadLevelScore(player.currentWorld, player.currentLevel);
}

std::string PlayedLevel::textOf(std::string_view id) const {
  const auto seen = game.find(id);
  return seen ? seen->appearance.text.value_or("") : "";
}

bool PlayedLevel::logged(const std::string& event) const {
  return std::ranges::count(device.console.lines, "analytics: " + event) > 0;
}

void PlayedLevel::drag(int aliens) {
  settle();
  const Cell hero = state().board.heroCell();
  // On seven columns a hero in column 3 can go three to the right, to column 6. From column 6
  // there is no room, and the drag goes left.
  const int reach = hero.col + aliens < state().board.cols() ? aliens : -aliens;
  // Kept so that munch() can lift the finger exactly where the drag left it.
  finger_ = board().screenPositionOf(hero + Cell{0, reach});
  game.down(board().screenPositionOf(hero));
  game.move(finger_);
}

void PlayedLevel::munch(int aliens) {
  drag(aliens);
  game.up(finger_);
}

void PlayedLevel::settle() {
  const bool ready = game.waitUntil([this] {
    // Runs on every check, so a banner that appears while waiting is tapped away too and cannot
    // hold the board up for good.
    if (state().overlay.introBannerShowing) game.tap({1, 100});
    return currentGameScene(game.engine)->isReady();
  });
  ASSERT_TRUE(ready) << "the board never took a drag";
}

void PlayedLevel::await(std::string_view what) {
  ASSERT_TRUE(game.waitUntil([&] { return game.sees(what); })) << what << " never showed";
  // An object is seen as soon as it begins to come in, so this gives it time to stop before it is
  // tapped.
  game.wait(900);
}

void PlayedLevel::press(std::string_view what) {
  await(what);
  game.tapOn(what);
}

bool PlayedLevel::isOnMap() {
  game.wait(1000);
  return game.engine.scenes().currentName() == "scenes.levelSelect";
}

}  // namespace zubbly
