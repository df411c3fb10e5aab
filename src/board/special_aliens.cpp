#include "board/special_aliens.h"

#include <algorithm>

#include "board/floor.h"
#include "board/routes.h"
#include "services/audio.h"

namespace zubbly {
namespace {

constexpr int fatSwapPercent = 25;
constexpr int bossJumpPercent = 45;
constexpr int iceMovePercent = 80;

// Each is the time to vanish and also the time to come back.
constexpr Millis fatSwapTime = 500;
constexpr Millis bossJumpTime = 200;
// Long enough to sit out the end of the turn that the boss's own landing brings.
constexpr Millis bossRestTime = 10;

void exchangePieces(Tile& a, Tile& b) {
  const Tile first = a;
  a.become(b.type, b.frameId, b.lives);
  b.become(first.type, first.frameId, first.lives);
}

}  // namespace

void SpecialAliens::moveFatAliens() {
  GameState& state = play_.state;
  if (state.progress.movesUsed == 0) return;
  auto& tiles = state.board.boardTiles;
  const auto hit = std::exchange(state.turn.fatHitList, {});
  for (Tile& fat : tiles) {
    if (!fat.holds(TileType::FatAlien) || fat.didMove) continue;
    Tile& partner = tiles[tiles.cellAt(play_.random.between(0, tiles.size() - 1))];
    const bool restless = roll(play_.random, fatSwapPercent) || std::ranges::count(hit, fat.cell);
    if (restless && partner.holds(TileType::ColourAlien) && !partner.didMove) {
      startFatSwap(fat, partner);
    }
  }
}

void SpecialAliens::startFatSwap(Tile& fat, Tile& partner) {
  fat.didMove = partner.didMove = true;
  play_.view.hold(fat.cell, "disappear");
  play_.view.hold(partner.cell, "disappear");
  play_.changeTiles(
      fatSwapTime, [this, &fat, &partner] { exchangeFat(fat, partner); }, fatSwapTime,
      [this, &fat, &partner] {
        fat.didMove = partner.didMove = false;
        play_.state.turn.settlePending = true;
      });
}

// Either piece may have fallen or been eaten meanwhile; whoever is left then simply comes back.
void SpecialAliens::exchangeFat(Tile& fat, Tile& partner) {
  const bool bothThere = fat.holds(TileType::FatAlien) && partner.holds(TileType::ColourAlien);
  if (bothThere) {
    exchangePieces(fat, partner);
    play_.audio.playSound("zb-boss");
  }
  for (const Cell cell : {fat.cell, partner.cell}) {
    if (!bothThere && !play_.view.isShowing(cell, "disappear")) continue;
    play_.view.place(cell);
    play_.view.play(cell, "appear");
  }
}

void SpecialAliens::moveBoss() {
  BoardState& board = play_.state.board;
  if (bossMoveTimer_.active() || play_.state.progress.movesUsed == 0) return;
  for (const Cell boss : board.cellsHolding(TileType::Boss)) {
    Tile& slot = board[play_.random.pick(board.bossSlots)];
    if (roll(play_.random, bossJumpPercent) && slot.type == TileType::EmptyBossSlot) {
      startBossJump(board[boss], slot);
    }
  }
}

void SpecialAliens::startBossJump(Tile& boss, Tile& slot) {
  bossMoveTimer_ = play_.scope.after(2 * bossJumpTime + bossRestTime, [] {});
  play_.view.sprite(boss.cell).play("disappearBoss");
  play_.changeTiles(
      bossJumpTime, [this, &boss, &slot] { landBoss(boss, slot); }, bossJumpTime,
      [this] { play_.state.turn.settlePending = true; });
}

// An alien may have slid into the slot meanwhile; the boss then comes back where he was.
void SpecialAliens::landBoss(Tile& boss, Tile& slot) {
  if (!boss.holds(TileType::Boss)) return;
  Cell landing = boss.cell;
  if (slot.type == TileType::EmptyBossSlot) {
    exchangePieces(boss, slot);
    play_.view.show(boss.cell);
    landing = slot.cell;
  }
  play_.view.place(landing);
  play_.view.playSequence(landing, "appearBoss");
  play_.audio.playSound("zb-boss");
}

void SpecialAliens::moveIceAliens() {
  GameState& state = play_.state;
  BoardState& board = state.board;
  if (state.progress.movesUsed == 0 || state.turn.levelOver) return;
  // A skipped turn is tried again at the next rest, even if the hero has not moved.
  const int heroIndex = board.boardTiles.indexOf(board.heroCell());
  if (heroIndexAtIceCheck_ == heroIndex || !roll(play_.random, iceMovePercent)) return;
  heroIndexAtIceCheck_ = heroIndex;

  // An alien that was just swapped is frozen, so no second ice alien takes it.
  for (const Cell cell : board.cellsHolding(TileType::IceAlien)) {
    const Cell next = cell + play_.random.pick(step::all);
    if (board.holds(next, TileType::ColourAlien) && board.floorAt(next) == FloorCode::NoFloor) {
      skate(board[cell], board[next]);
    }
  }
}

void SpecialAliens::skate(Tile& iceAlien, Tile& partner) {
  const Cell from = iceAlien.cell;
  const Cell to = partner.cell;
  exchangePieces(iceAlien, partner);
  play_.view.show(from);
  play_.view.sprite(to).play("QuickFreezeIce");
  moveTileAlongRoute(play_, {.movementSequence = {to, from}});
  moveTileAlongRoute(play_, {.movementSequence = {from, to}});
  floor_.freeze(from);
}

}  // namespace zubbly
