/*
 * Lets cannibal aliens bite a hero beside them, or else roam over the board eating plain aliens.
 * cannibalBiteHero() chooses between the two, and bites lead on to roaming when the biters return.
 * Roaming changes the board at once, for all the cannibals, and only then starts the animations
 * along the routes it has recorded.
 */
#include "board/cannibals.h"

#include "board/eating.h"
#include "board/effects.h"
#include "board/routes.h"
#include "board/scorekeeper.h"
#include "engine/timeline.h"
#include "services/audio.h"

namespace zubbly {
namespace {

// Six picks in ten give no step, two give one step, and one each gives two or three.
constexpr std::array stepsOfARoam{3, 2, 1, 1, 0, 0, 0, 0, 0, 0};  // each as likely as the others
constexpr std::array roamingDirections{step::right, step::down, step::left, step::up};
constexpr Millis biteDelay = 100;
constexpr float biteTextRise = 26;

}  // namespace

void Cannibals::cannibalBiteHero() {
  const GameState& state = play_.state;
  if (state.progress.movesUsed == 0 || state.turn.levelOver) return;
  const Cell hero = state.board.heroCell();
  const int heroIndex = state.board.boardTiles.indexOf(hero);
  // The hero's position is stored even when nobody bites, and a repeated check with the hero in
  // the same cell ends here, so standing still brings no second bite.
  if (std::exchange(heroIndexAtBiteCheck_, heroIndex) == heroIndex) return;

  auto biters = state.board.cellsHolding(TileType::CannibalAlien);
  std::erase_if(biters, [hero](Cell cannibal) { return !areNeighbours(cannibal, hero); });
  if (biters.empty()) return moveCannibals(1);
  // Every bite earns all the cannibals a turn of roaming, once the last biter is back.
  const Action roamAfterwards = [this, turns = static_cast<int>(biters.size())] {
    moveCannibals(turns);
  };
  for (const Cell biter : biters) {
    // Only the last biter carries the callback, so roaming starts once. Two biters cost two turns
    // and then give each cannibal two turns of roaming.
    bite(biter, hero, biter == biters.back() ? roamAfterwards : Action{});
  }
}

void Cannibals::bite(Cell cannibal, Cell hero, Action onReturn) {
  play_.view.hold(cannibal, "eat");
  moveTileAlongRoute(play_, {.movementSequence = {cannibal, hero, cannibal},
                             .settleAtEnd = false,
                             .onArrival = std::move(onReturn)});
  scorekeeper_.useTurn();
  play_.scope.after(biteDelay, [this, hero] { showBite(play_.view.positionOf(hero)); });
}

void Cannibals::showBite(Vec2 hero) {
  play_.audio.playSound("chomp4");
  playEffect(play_.view, "munchBoss", hero);
  auto& text = addLostMunchText(play_.view, hero, boardFontSize);
  timeline(play_.scope)
      .tween(text, {.y = text.y - biteTextRise, .alpha = 0.1f}, 1200, ease::inOutQuad)
      .remove(text);
}

void Cannibals::moveCannibals(int turns) {
  if (play_.state.turn.levelOver) return;
  std::vector<std::vector<Cell>> routes;
  for (const Cell cell : play_.state.board.cellsHolding(TileType::CannibalAlien)) {
    routes.push_back({cell});
  }
  // Each cannibal takes one turn before any takes its second, and each sees the board as the ones
  // before it left it.
  for (int turn = 0; turn < turns; ++turn) {
    for (auto& route : routes) roam(route);
  }
  for (auto& route : routes) {
    // A route with just its starting cell means that the cannibal did not move.
    if (route.size() == 1) continue;
    // The sprite at the route's end last showed the eaten alien, so it must be redrawn as a
    // cannibal before it travels.
    play_.view.show(route.back());
    play_.view.hold(route.back(), "eat");
    moveTileAlongRoute(play_, {.movementSequence = std::move(route)});
  }
}

// A step towards anything but a free plain alien is lost.
void Cannibals::roam(std::vector<Cell>& route) {
  BoardState& board = play_.state.board;
  const int steps = play_.random.pick(stepsOfARoam);
  for (int step = 1; step <= steps; ++step) {
    const Cell from = route.back();
    const Cell prey = from + play_.random.pick(roamingDirections);
    if (!board.holdsFreeAlien(prey)) continue;
    // Eating comes first, while the tile still holds the alien; become() then overwrites it.
    eating_.eat(prey, step);
    board[prey].become(TileType::CannibalAlien, FrameId::Canabal);
    board[from].vacate();
    play_.view.show(from);
    route.push_back(prey);
  }
}

}  // namespace zubbly
