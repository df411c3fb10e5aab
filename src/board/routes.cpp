/*
 * Animates a sprite along a list of cells while its tile already sits at the last one. The sprite
 * is lifted and put at the start, moved by share of the route, then landed. `tilesMoving` is
 * raised for the whole journey.
 */
#include "board/routes.h"

#include <algorithm>

namespace zubbly {
namespace {

// Needs at least two cells. With 4 cells, a share of 0.5 covers 1.5 steps, halfway between the
// second and third; at 1 the step is held to 2, so that `step + 1` stays inside the list.
Vec2 pointAlong(const BoardView& view, const std::vector<Cell>& cells, float share) {
  const int steps = static_cast<int>(cells.size()) - 1;
  const float covered = share * static_cast<float>(steps);
  const int step = std::min(static_cast<int>(covered), steps - 1);
  const Vec2 from = view.positionOf(cells[step]);
  return from + (view.positionOf(cells[step + 1]) - from) * (covered - static_cast<float>(step));
}

void finishTileMove(Play play, Cell cell, bool settleAtEnd) {
  --play.state.turn.tilesMoving;
  if (settleAtEnd) play.state.turn.settlePending = true;
  play.view.land(cell);
  play.view.show(cell);
}

}  // namespace

void moveTileAlongRoute(Play play, Route route) {
  const Cell destination = route.movementSequence.back();
  // Worked out before the sequence is moved into the animation below.
  const Millis time = route.stepTime * static_cast<Millis>(route.movementSequence.size() - 1);
  Sprite& sprite = play.view.sprite(destination);
  play.view.lift(destination);
  sprite.moveTo(play.view.positionOf(route.movementSequence.front()));
  ++play.state.turn.tilesMoving;

  auto move = [&view = play.view, &sprite, cells = std::move(route.movementSequence),
               onMove = std::move(route.onMove)](float share) {
    sprite.moveTo(pointAlong(view, cells, share));
    if (onMove) onMove(sprite.position());
  };
  auto arrive = [play, destination, settle = route.settleAtEnd,
                 onArrival = std::move(route.onArrival)] {
    finishTileMove(play, destination, settle);
    if (onArrival) onArrival();
  };
  play.scope.animate(time, ease::linear, std::move(move), std::move(arrive));
}

}  // namespace zubbly
