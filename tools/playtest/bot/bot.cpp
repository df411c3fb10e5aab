/*
 * Plays one level through simulated touches and reports how it ended. playLevel() steps the game
 * and lets act() answer each moment: close a message or banner, use a tutorial's gift, aim a
 * teleport or draw a path. makeMove() gets its path from choosePath(), which samples wanders of a
 * Sight and, for the skilled player, ranks them with an Appraisal. One seeded Random feeds all
 * these choices, so adding or reordering a draw changes the rest of the run.
 */
#include "bot/bot.h"

#include <limits>

#include "board/rules/goal_rules.h"
#include "bot/appraisal.h"
#include "scenes/game/game_scene.h"
#include "scenes/game/rules/level_result.h"

namespace zubbly {
namespace {

// About what an attentive person traces with the eye; the levels are tuned for people.
constexpr int pathsConsidered = 16;
constexpr std::uint64_t botStream = 7;

// Where the clock matters, a person's pace.
constexpr Millis thinkingTime = 1500;
constexpr Millis timePerCell = 120;

// Longer than the longest bonus.
constexpr Millis patience = 180'000;
// With patience, this bounds a level that does not end: whichever limit is met first makes the
// attempt Stuck.
constexpr int mostMoves = 500;
constexpr Millis glance = 250;
constexpr Millis panelTime = 1000;

AttemptResult judge(const GameState& state) {
  const bool won = isGoalMet(state.levelRecord, state.progress);
  const int score = state.progress.score;
  // The bonus counts the moves it spends as used.
  const int movesUsed = state.progress.movesUsed - state.progress.movesLeftAtBonus;
  return {won ? Ending::Won : Ending::Lost, movesUsed, score,
          won ? starsFor(state.levelRecord, score) : 0};
}

}  // namespace

Bot::Bot(Simulation& game, Skill skill, std::uint64_t seed)
    : game_(game), skill_(skill), random_(seed, botStream) {}

AttemptResult Bot::playLevel() {
  Engine& engine = game_.game.engine;
  game_.waitUntil([&] { return !engine.scenes().changing(); });
  const GameScene* scene = currentGameScene(engine);
  if (!scene) throw std::logic_error("there is no level on the screen");

  Millis lastMove = engine.now();
  // The step is the loop's increment, so the game also moves on after a continue.
  for (int moves = 0; moves < mostMoves && engine.now() - lastMove < patience; game_.step()) {
    if (scene->hasEnded()) return judge(scene->board().state());
    if (!act(*scene)) continue;
    // Set for drawn paths alone. Closing banners or using gifts does not extend the patience.
    lastMove = engine.now();
    ++moves;
  }
  return {.ending = Ending::Stuck, .movesUsed = scene->board().state().progress.movesUsed};
}

bool Bot::act(const GameScene& scene) {
  const GameState& state = scene.board().state();
  const OverlayState& overlay = state.overlay;
  // A message is dealt with before anything else, and the branches below wait for a later step.
  if (game_.game.popups.customMessageShowing()) {
    game_.back();
    game_.wait(panelTime);
  } else if (overlay.introBannerShowing) {
    game_.tap({1, game_.game.engine.screen().centre().y});
    game_.wait(glance);
  } else if (state.tutorial.tutorialActive && overlay.inputLocked && !overlay.playSuspended &&
             !overlay.isBannerShowing()) {
    useGift(scene);
  } else if (scene.isReady()) {
    // An armed teleport takes a tap instead of a path. It falls through to false, so it does not
    // count as a move.
    if (!state.power.teleportArmed) return makeMove(scene);
    teleport(scene);
  }
  return false;
}

void Bot::useGift(const GameScene& scene) {
  switch (scene.board().state().levelRecord.tutorialPowerup) {
    case TutorialGift::None: break;
    case TutorialGift::Megamind: game_.tapOn("megamind"); break;
    case TutorialGift::DoublePoints: game_.tapOn("doublePoints"); break;
    case TutorialGift::Teleport: game_.tapOn("teleport"); break;
    // The orb lies behind a panel, which gets time to open before its button is tapped.
    case TutorialGift::Orb:
      game_.tapOn("plus");
      game_.wait(panelTime);
      game_.tapOn("buy1");
      break;
  }
  game_.wait(panelTime);
}

// To where the free aliens lie thickest.
void Bot::teleport(const GameScene& scene) {
  const Sight sight(scene.board(), game_.game.engine.screen().height);
  const BoardState& board = sight.state.board;
  std::vector<Cell> cells = board.cellsHolding(TileType::ColourAlien);
  std::erase_if(cells, [&](Cell cell) { return !sight.shows(cell) || board.isFrozen(cell); });
  if (cells.empty()) return;
  // max() returns the first of equal cells, so shuffling beforehand breaks ties at random instead
  // of by board order.
  random_.shuffle(cells);
  const Cell best = std::ranges::max(cells, {}, [&](Cell cell) {
    return std::ranges::count_if(step::all,
                                 [&](Cell stride) { return board.holdsFreeAlien(cell + stride); });
  });
  game_.tap(scene.board().screenPositionOf(best));
}

bool Bot::makeMove(const GameScene& scene) {
  const Board& board = scene.board();
  const bool paced = board.state().timedLevel() || board.state().levelRecord.colourRefresh > 0;
  if (paced) game_.wait(thinkingTime);
  // The game ran on during the thinking time, so readiness is asked again, and the Sight below is
  // built from the board as it now stands.
  if (!scene.isReady()) return false;

  const Path path = choosePath(Sight(board, game_.game.engine.screen().height));
  if (path.empty()) {
    game_.wait(glance);
    return false;
  }
  game_.down(board.screenPositionOf(path.front()));
  for (const Cell cell : path) {
    game_.move(board.screenPositionOf(cell));
    if (paced) game_.wait(timePerCell);
  }
  game_.up(board.screenPositionOf(path.back()));
  return true;
}

Path Bot::choosePath(const Sight& sight) {
  const Appraisal appraise(sight);
  const bool skilled = skill_ == Skill::Skilled;
  Path best;
  float bestValue = std::numeric_limits<float>::lowest();
  // For the random player each accepted stretch draws a number and the highest wins, which gives
  // the stretches of a wander equal chances.
  const auto consider = [&](const Path& path) {
    const float value = skilled ? appraise(path) : random_.uniform(0, 1);
    if (value <= bestValue) return;
    best = path;
    bestValue = value;
  };
  // The skilled player takes all 16 looks, with 0, 4, 8 and 12 thorough. The random one stops
  // after the first look that finds a path.
  for (int look = 0; look < pathsConsidered && (skilled || best.empty()); ++look) {
    sight.wander(random_, /*thorough=*/skilled && look % 4 == 0, consider);
  }
  // Wanders can miss a rare path, so the full search has the last word; an empty result makes
  // makeMove() wait and try later.
  return best.empty() ? sight.findAnyPath() : best;
}

}  // namespace zubbly
