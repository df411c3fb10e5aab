/*
 * Plays out the loss or hurt of a piece: the rules change at once, and what the player sees
 * follows when the piece's step comes. eat starts the effect and then empties the cell, so the
 * effect works on a copy of the sprite. Fat aliens and bosses branch off to playBigHit, and the
 * rest go through playMunch, where a crate is opened only as its animation begins.
 */
#include "board/eating.h"

#include <algorithm>
#include <cctype>

#include "board/board_sequences.h"
#include "board/crates.h"
#include "board/effects.h"
#include "engine/engine.h"
#include "services/achievements.h"
#include "services/audio.h"

namespace zubbly {
namespace {

constexpr float firstHitScale = 1.4f;
constexpr Millis secondHitDelay = 200;

// The character is taken as unsigned because std::tolower is undefined for negative values other
// than EOF.
std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

void Eating::eat(Cell cell, int step) {
  Tile& tile = play_.state.board[cell];
  // Must run before the tile is vacated, since it reads the type and the frame of the piece.
  playEatEffect(tile, step);
  tile.vacate();
  play_.view.show(cell);
}

void Eating::hitShield(Cell cell, int step) {
  Tile& shield = play_.state.board[cell];
  --shield.lives;
  // The lives left are captured now, so each hit shows its own result: a shield with 3 lives hit
  // twice shows 2 and then 1, though the tile itself is already at 1.
  play_.scope.after(hitDelay(step), [this, &shield, livesLeft = shield.lives] {
    // By now the shield may have been eaten and the cell taken by another piece, whose frame must
    // stay as it is.
    if (shield.type != TileType::ShieldAlien) return;
    play_.view.play(shield.cell, "munch");
    shield.frameId = frameIdByType(TileType::ShieldAlien, livesLeft);
  });
}

void Eating::playEatEffect(const Tile& tile, int step) {
  play_.view.bringIceToFront();
  if (tile.type == TileType::FatAlien || tile.type == TileType::Boss) return playBigHit(tile, step);

  BoardView& view = play_.view;
  Sprite& copy = view.addSprite(view.pieceLayer, sequenceName("still", tile.frameId),
                                view.positionOf(tile.cell));
  achievements_.iterateAlienMunch(lowerCase(nameOf(tile.frameId)));
  const auto munch = [this, &copy, frameId = tile.frameId] { playMunch(copy, frameId); };
  // A bomb in a crate may cost the last move.
  if (tile.type == TileType::Crate) return play_.countAfter(munchDelay(step), munch);
  play_.scope.after(munchDelay(step), munch);
}

// Expects the life to be taken off already: at 0 the piece counts as eaten, above 0 as merely
// hurt. Only a fat alien at 0 gets a dying copy, but every hit gets two bursts 200 ms apart, the
// first of them larger.
void Eating::playBigHit(const Tile& tile, int step) {
  BoardView& view = play_.view;
  const Vec2 position = view.positionOf(tile.cell);
  const bool isBoss = tile.type == TileType::Boss;
  if (tile.lives == 0) achievements_.iterateAlienMunch(isBoss ? "boss" : "fat");
  if (tile.lives > 0 && isBoss) achievements_.iteratePowerBoss();
  if (tile.lives == 0 && !isBoss) {
    Sprite& copy = view.addSprite(view.pieceLayer, "munchFat", position);
    play_.scope.after(munchDelay(step), [&copy] { playOnce(copy, "munchFat"); });
  }
  // The position is captured by value, as the tile may hold something else by the time the burst
  // plays.
  play_.scope.after(munchDelay(step), [&view, position] {
    playEffect(view, "munchBoss", position).setScale(firstHitScale);
  });
  play_.scope.after(munchDelay(step) + secondHitDelay,
                    [&view, position] { playEffect(view, "munchBoss", position); });
}

void Eating::playMunch(Sprite& copy, FrameId frameId) {
  if (frameId != FrameId::Crate) {
    play_.audio.playSound("alienDeath", copy.engine().now());
    return playOnce(copy, sequenceName("munch", frameId));
  }
  // The crate has to be opened first, because the answer chooses the animation.
  const bool isBomb = crates_.openCrate(copy.position());
  play_.audio.playSound("gameCrate");
  playOnce(copy, isBomb ? "explodeCrate" : "munchCrate");
  if (!isBomb) return;
  showBombBurst(play_.view, copy.position());
  play_.scope.tween(copy, {.scale = 1.2f}, 300);
}

}  // namespace zubbly
