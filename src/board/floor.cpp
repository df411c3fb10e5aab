/*
 * Cleans, melts and creates the floor pieces and keeps the counts of puddles and ice cubes in step
 * with them. clean marks a piece as popped at once but leaves the count and the animation to
 * cleanPuddle or breakIceCube after the delay. freeze and a melting cube both lay their new piece
 * through fadeIn.
 */
#include "board/floor.h"

#include "board/board_host.h"
#include "board/effects.h"
#include "board/rules/goal_rules.h"
#include "services/achievements.h"

namespace zubbly {
namespace {

constexpr Vec2 steamOffset{0, 7};
constexpr Millis puddleFadeTime = 150;
constexpr Millis iceCubeFadeTime = 200;

}  // namespace

void Floor::clean(Cell cell, Millis delay) {
  FloorTile* floor = play_.state.board.getFloorTile(cell);
  if (!floor || floor->isPopped) return;
  // Set before the delay, so a second hit on the cell in the meantime returns early and the piece
  // is not counted twice.
  floor->isPopped = true;
  play_.countAfter(delay, [this, cell, isIce = floor->isIce] {
    if (isIce) {
      breakIceCube(cell);
    } else {
      cleanPuddle(cell);
    }
    host_.showObjectives();
  });
}

void Floor::freeze(Cell cell) {
  GameState& state = play_.state;
  const bool melts = state.levelRecord.gameModeParams.iceBecomesPuddle;
  // An ice alien may have started on a floor piece, which is in the counters already.
  countFloor(state.progress, state.board.floorAt(cell), melts, -1);
  countFloor(state.progress, FloorCode::IceCube, melts);
  fadeIn(cell, {.isIce = true, .isPopped = false}, iceCubeFadeTime);
  host_.showObjectives();
}

void Floor::cleanPuddle(Cell cell) {
  --play_.state.progress.puddlesLeft;
  play_.view.floorSprite(cell).play("munchPuddle", [this, cell] { play_.view.showFloor(cell); });
  achievements_.iteratePuddle();
}

// Lowers only the ice count. Where ice melts, the puddle count stays as it is until the new puddle
// is cleaned in its turn.
void Floor::breakIceCube(Cell cell) {
  BoardView& view = play_.view;
  --play_.state.progress.iceCubesLeft;
  playEffect(view, "steam", view.positionOf(cell) + steamOffset);
  view.floorSprite(cell).play("munchIceCube", [&view, cell] { view.showFloor(cell); });
  if (!play_.state.levelRecord.gameModeParams.iceBecomesPuddle) return;
  // The puddle was counted along with its ice cube.
  play_.countAfter(view.timeOf("munchIceCube"),
                   [this, cell] { fadeIn(cell, {.isPopped = false}, puddleFadeTime); });
}

// The new piece is not popped, so clean will accept the cell again.
void Floor::fadeIn(Cell cell, FloorTile piece, Millis time) {
  play_.state.board.floorTiles[cell] = piece;
  play_.view.showFloor(cell);
  Sprite& sprite = play_.view.floorSprite(cell);
  sprite.alpha = 0;
  play_.scope.tween(sprite, {.alpha = 1}, time);
}

}  // namespace zubbly
