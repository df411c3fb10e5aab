/*
 * Finds its way through the whole game by taps, swipes and going back, and hands each level to a
 * Bot. winEverything() goes world by world and first replays won levels if stars are short; win()
 * opens the level's panel, starts it and repeats until it is won. The steps between poll the
 * screen: tapUntil() taps until its condition holds, and giveUp() turns too long a wait into an
 * exception that quotes the texts on show. An attempt ends settled on a map, from where the next
 * one finds its way.
 */
#include "bot/campaign.h"

#include <fmt/format.h>

#include <array>

#include "scenes/menu/world_list.h"

namespace zubbly {
namespace {

// The order of play, which also decides whose stars are at hand when a world asks for them. A
// world that is not listed is skipped, even if it has levels.
constexpr std::array worldsInOrder{1, 3, 4, 5, 8, 2, 6};
constexpr Millis pause = 500;
constexpr Millis longestWait = 120'000;
constexpr int mostTries = 200;
constexpr int mostSwipes = 16;
constexpr std::int64_t aNightsSleep = 8 * 60 * 60;

[[noreturn]] void giveUp(Simulation& game, std::string_view aim) {
  throw std::runtime_error(fmt::format("cannot {} in {}, which says: {}", aim,
                                       game.game.engine.scenes().currentName(),
                                       fmt::join(game.texts(), " | ")));
}

}  // namespace

Campaign::Campaign(Simulation& game, std::uint64_t seed)
    : game_(game), bot_(game, Skill::Skilled, seed) {}

void Campaign::winFirstLevel() {
  if (!game_.waitUntil([this] { return isOn("scenes.game"); }, longestWait)) {
    giveUp(game_, "get through the intro");
  }
  // The intro leads straight into the level, so there is no panel to open. After a loss the game
  // is on a map, and win() can take over.
  if (!playAndLeave()) win({1, 1});
}

void Campaign::win(LevelId id) {
  for (int tries = 0; tries < mostTries; ++tries) {
    openInfoPanel(id);
    // Without hearts the clock is put forward by 28,800 seconds, and the game gets a second to
    // notice before play is tapped.
    if (services_.hearts.numHearts() == 0) {
      game_.clock.shift(aNightsSleep);
      game_.wait(2 * pause);
    }
    tapUntil("play", [this] { return isOn("scenes.game"); });
    if (playAndLeave()) return;
  }
  giveUp(game_, fmt::format("win level {}-{}", id.world, id.level));
}

void Campaign::winEverything(const std::vector<LevelId>& levels,
                             const std::function<void(LevelId)>& onWin) {
  std::vector<LevelId> won;
  for (const int world : worldsInOrder) {
    earnStarsFor(world, won);
    for (const LevelId id : levels) {
      if (id.world != world) continue;
      // The first win is the level behind the intro, whatever the id says, so the first id of
      // world 1 has to be 1-1.
      if (won.empty()) {
        winFirstLevel();
      } else {
        win(id);
      }
      won.push_back(id);
      onWin(id);
    }
  }
}

void Campaign::earnStarsFor(int world, const std::vector<LevelId>& won) {
  Database& database = services_.database;
  const int needed = WorldList().entry(world).stars;
  for (std::size_t turn = 0; starTotal(loadAllScores(database)) < needed; ++turn) {
    // Allows 200 rounds through the won levels: 10 levels give 2000 turns. With none won the limit
    // is 0, so this throws before the modulo below could divide by zero.
    if (turn >= mostTries * won.size()) giveUp(game_, fmt::format("earn {} stars", needed));
    const LevelId id = won[turn % won.size()];
    // A level that already has all its stars uses up a turn without being played.
    if (database.loadLevelScore(id.world, id.level).stars < maxStars) win(id);
  }
}

bool Campaign::isOn(std::string_view scene) const {
  const SceneManager& scenes = game_.game.engine.scenes();
  // The name alone is not enough, as a scene may still be changing when it is already current.
  return scenes.currentName() == scene && !scenes.changing();
}

// As people do: again and again, until whatever was in the way has gone.
void Campaign::tapUntil(std::string_view what, const std::function<bool()>& done) {
  // The condition is tested first, so nothing is tapped when it already holds. A pass counts as a
  // full pause even if the wait ends early, which allows about 240 passes.
  for (Millis waited = 0; !done(); waited += pause) {
    if (waited > longestWait) giveUp(game_, fmt::format("get past \"{}\"", what));
    if (game_.game.popups.customMessageShowing()) {
      game_.back();
    } else if (game_.sees(what)) {
      game_.tapOn(what);
    }
    game_.waitUntil(done, pause);
  }
}

// The finger rests before it lifts, so that nothing glides on.
void Campaign::swipe(Vec2 from, Vec2 to) {
  game_.down(from);
  game_.move(to);
  game_.step();
  game_.up(to);
  game_.wait(pause);
}

bool Campaign::playAndLeave() {
  ++attempts_;
  const Ending ending = bot_.playLevel().ending;
  if (ending == Ending::Stuck) giveUp(game_, "finish the level");
  tapUntil(ending == Ending::Won ? "next" : "no", [this] { return isOn("scenes.levelSelect"); });
  settleOnMap();
  return ending == Ending::Won;
}

void Campaign::settleOnMap() {
  // Gives the rating panel time to appear; if it does not, tapUntil() returns at once.
  game_.wait(pause);
  tapUntil("rateClose", [this] { return !game_.sees("rateClose"); });
}

void Campaign::goToMenu() {
  for (Millis waited = 0; !isOn("scenes.menu"); waited += pause) {
    if (waited > longestWait) giveUp(game_, "reach the menu");
    // Goes back from a map alone; during a change of scene it just waits.
    if (isOn("scenes.levelSelect")) game_.back();
    game_.wait(pause);
  }
}

void Campaign::goToWorld(int world) {
  if (isOn("scenes.levelSelect") && services_.player.currentWorld == world) return;
  goToMenu();
  const auto island = fmt::format("images/menu/{}.png", WorldList().entry(world).image);
  const Screen& screen = game_.game.engine.screen();
  const auto inView = [&] {
    const auto seen = game_.find(island);
    // The island can be found while off the screen, so its centre must lie inside before a tap can
    // reach it.
    return seen && screen.area().contains(seen->bounds.centre());
  };
  for (int swipes = 0; swipes < mostSwipes && !inView(); ++swipes) {
    swipe({screen.width - 10, screen.centre().y}, {10, screen.centre().y});
  }
  tapUntil(island, [this] { return isOn("scenes.levelSelect"); });
  // All maps share one scene name, so the world has to be checked by itself.
  if (services_.player.currentWorld != world) giveUp(game_, "enter the chosen world");
  settleOnMap();
}

void Campaign::openInfoPanel(LevelId id) {
  goToWorld(id.world);
  const Panels& panels = game_.game.panels;
  if (game_.sees(fmt::format("Level {}", id.level))) return;
  // Another level's panel must be closed first, because the last tapUntil() is content with any
  // open panel.
  if (panels.infoPanelOpen()) tapUntil("info", [&] { return !game_.sees("info"); });

  // The map opens on the furthest level, so any other lies below.
  const std::string node = fmt::format("node{}", id.level);
  const float height = game_.game.engine.screen().height;
  for (int swipes = 0; swipes < mostSwipes; ++swipes) {
    const auto seen = game_.find(node);
    // A node that is not found is taken to lie below the screen, so the finger swipes upwards.
    const float y = seen ? seen->bounds.centre().y : height;
    if (y > height * 0.15f && y < height * 0.85f) break;
    // On a height of 480 a node at 40 gives a reach of 168: the finger goes from 240 to 408 and
    // pulls the map down. The search stops once the node is between 72 and 408.
    const float reach = (y < height / 2 ? 0.35f : -0.35f) * height;
    swipe({1, height / 2}, {1, height / 2 + reach});
  }
  tapUntil(node, [&] { return panels.infoPanelOpen(); });
  game_.wait(pause);
}

}  // namespace zubbly
