/*
 * Swaps the hero with a plain alien in two stages. teleportHero checks the request, disarms the
 * power-up and starts both vanishing animations; changePlaces then rewrites the two tiles and
 * brings the pieces back. The power sprites are hidden for the journey and follow the hero again
 * at his new cell.
 */
#include "board/teleport.h"

#include "board/board_sequences.h"
#include "board/power_sprites.h"
#include "services/audio.h"

namespace zubbly {
namespace {

void changePlaces(Play play, PowerSprites& powerSprites, Cell target, FrameId colour) {
  BoardState& board = play.state.board;
  BoardView& view = play.view;
  // Taken before the tiles are rewritten, because the alien appears where the hero stood.
  const Cell origin = board.heroCell();
  play.audio.playSound("teleport");
  board[origin].become(TileType::ColourAlien, colour);
  board[target].become(TileType::Hero, FrameId::Hero);
  view.play(origin, "appear");
  view.place(target);
  view.playSequence(target, "teleport29");
  view.sprite(target).toFront();
  powerSprites.follow(view.positionOf(target));
}

}  // namespace

void teleportHero(Play play, PowerSprites& powerSprites, Cell target) {
  GameState& state = play.state;
  BoardView& view = play.view;
  // On a board that has yet to settle, the alien could be gone before the hero arrives.
  if (state.turn.settlePending || !state.board.holdsFreeAlien(target)) return;
  state.power.teleportArmed = false;
  play.audio.playSound("teleport");
  view.sprite(state.board.heroCell()).play("teleport19");
  view.hold(target, "disappear");
  powerSprites.hide();

  // Copied now, because the target tile later becomes the hero. The colour selects both animation
  // times and is given to the alien at the hero's old cell.
  const FrameId colour = state.board[target].frameId;
  // The first time and callback cover vanishing and the swap, the second the return and the
  // request to settle the board.
  play.changeTiles(
      view.timeOf(sequenceName("disappear", colour)),
      [play, &powerSprites, target, colour] { changePlaces(play, powerSprites, target, colour); },
      view.timeOf(sequenceName("appear", colour)), [&state] { state.turn.settlePending = true; });
}

}  // namespace zubbly
