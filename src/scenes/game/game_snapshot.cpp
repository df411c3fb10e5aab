/*
 * Copies the state of the running level into a plain struct that holds no link to the scene, so a
 * caller can keep it while play goes on. It reads through const access and changes nothing in the
 * game.
 */
#include "scenes/game/game_snapshot.h"

#include "scenes/game/game_scene.h"

namespace zubbly {

std::optional<GameSnapshot> takeGameSnapshot(Engine& engine) {
  const GameScene* scene = currentGameScene(engine);
  if (!scene) return std::nullopt;

  const Board& board = scene->board();
  const GameState& state = board.state();
  // The grid gets the board's size here, before the loop writes to it by cell.
  GameSnapshot snapshot{.score = state.progress.score,
                        .movesUsed = state.progress.movesUsed,
                        .turnsAllowed = state.levelRecord.turnsAllowed,
                        .powerLevel = state.power.powerLevel,
                        .levelOver = state.turn.levelOver,
                        .tutorialActive = state.tutorial.tutorialActive,
                        .ready = scene->isReady(),
                        .tiles = {state.board.rows(), state.board.cols()}};
  // Cells that no tile names keep the grid's initial value. Should two tiles name the same cell,
  // the later one wins.
  for (const Tile& tile : state.board.boardTiles) {
    snapshot.tiles[tile.cell] = {.type = tile.type,
                                 .frameId = tile.frameId,
                                 .lives = tile.lives,
                                 .isPopped = tile.isPopped,
                                 .floor = state.board.floorAt(tile.cell),
                                 .lit = tile.isLit(),
                                 .position = board.screenPositionOf(tile.cell)};
  }
  return snapshot;
}

}  // namespace zubbly
