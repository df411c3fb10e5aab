/*
 * Runs two independent timers from start, one for a randomly chosen cell and one for the hero. The
 * alien timer sets itself again after each turn with a new random pause, while the hero's repeats
 * at a fixed period. Neither interrupts a piece that is doing something else, since both ask first
 * whether it is showing its still frame. start is meant to be called once, as another call would
 * add a second pair of timers.
 */
#include "board/idle_animations.h"

#include <fmt/core.h>

#include "board/board_sequences.h"
#include "services/audio.h"

namespace zubbly {
namespace {

constexpr Millis firstAlienIdle = 2000;
constexpr DelayRange alienPause{1000, 3500};
constexpr Millis heroIdlePeriod = 10000;
constexpr int alienVoicePercent = 20;
constexpr int heroVoicePercent = 30;

}  // namespace

void IdleAnimations::start() {
  play_.scope.after(firstAlienIdle, [this] { playAlienIdle(); });
  play_.scope.every(heroIdlePeriod, [this] { playHeroIdle(); });
}

void IdleAnimations::playAlienIdle() {
  const BoardState& board = play_.state.board;
  const Cell cell = board.boardTiles.cellAt(random_.between(0, board.boardTiles.size() - 1));
  // Holes and empty cells take their turn too, unseen.
  if (!board.isFrozen(cell) && play_.view.isShowing(cell, "still")) fidget(board[cell]);
  play_.scope.after(random_.delay(alienPause), [this] { playAlienIdle(); });
}

void IdleAnimations::fidget(const Tile& tile) {
  std::string name = sequenceName("idle", tile.frameId);
  // Fat aliens have two idle sequences and shield aliens three, told apart by a number at the end
  // of the name.
  if (tile.type == TileType::FatAlien) name += std::to_string(random_.between(1, 2));
  if (tile.type == TileType::ShieldAlien) name += std::to_string(random_.between(1, 3));
  // A piece without such a sequence stays silent as well, because the sounds come after this
  // check.
  if (!play_.view.hasSequence(name)) return;

  play_.view.playSequence(tile.cell, name);
  if (tile.type == TileType::MiniMonster) {
    play_.audio.playSound("miniSave");
  } else if (roll(random_, alienVoicePercent)) {
    play_.audio.playSound(fmt::format("ai{}", random_.between(3, 6)));
  }
}

void IdleAnimations::playHeroIdle() {
  const Cell hero = play_.state.board.heroCell();
  if (play_.view.isShowing(hero, "still")) {
    play_.view.play(hero, random_.between(1, 2) == 1 ? "idle1" : "idle2");
  }
  // He may be heard even while he is busy.
  if (roll(random_, heroVoicePercent)) play_.audio.playSound("mcCute");
}

}  // namespace zubbly
