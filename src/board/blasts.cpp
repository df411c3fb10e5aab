/*
 * Turns the end of a path into damage on other cells. The line combos and the power attack each
 * get a list of hits and pass them one by one to blastCell(), which cleans the floor, shows the
 * blast and has damage() choose by tile type. Most of the board's state changes at once, while
 * sounds and pictures follow on timers counted in steps along the path and outwards from its end.
 * The path must not be empty, because its last cell is the origin of each blast.
 */
#include "board/blasts.h"

#include <algorithm>

#include "board/board_host.h"
#include "board/eating.h"
#include "board/effects.h"
#include "board/floor.h"
#include "board/scorekeeper.h"
#include "engine/engine.h"
#include "services/audio.h"

namespace zubbly {
namespace {

// Pieces hidden behind the HUD's bars, or beyond them, take no damage.
constexpr float screenMargin = 45;
constexpr int bonusFactor = 3;
constexpr int cannibalFactor = 2;

// The blast's picture points to the right.
float blastRotation(Cell fromOrigin) {
  // The column decides first: an offset of two columns left gives -180, and three rows up in the
  // same column gives -90.
  if (fromOrigin.col != 0) return fromOrigin.col < 0 ? -180 : 0;
  return fromOrigin.row < 0 ? -90 : 90;
}

// The one boss of the board, who may have jumped from the tile that was hit.
Tile* findBoss(BoardState& board, Tile& hit) {
  if (hit.holds(TileType::Boss)) return &hit;
  const auto bosses = board.cellsHolding(TileType::Boss);
  // Null when the boss has already been beaten and taken off the board.
  return bosses.empty() ? nullptr : &board[bosses.front()];
}

}  // namespace

void Blasts::fireLineCombos() {
  const GameState& state = play_.state;
  for (const BlastHit hit : lineComboHits(state.board, state.turn.path.back())) blastCell(hit);
}

void Blasts::firePowerAttack() {
  const GameState& state = play_.state;
  const int level = state.power.powerLevel;
  if (level == maxPowerLevel) {
    play_.scope.after(hitDelay(pathSteps() - 1),
                      [&view = play_.view, end = state.turn.path.back()] {
                        showPowerBurst(view, view.positionOf(end));
                      });
  }
  for (const BlastHit hit : powerAttackHits(state.board, state.turn.path, level)) blastCell(hit);
}

void Blasts::blastCell(BlastHit hit) {
  const Cell origin = play_.state.turn.path.back();
  // Hits farther from the path's end come later: with pathSteps() at 5 and a distance of 3, this
  // is step 8.
  const int step = pathSteps() + stepsBetween(origin, hit.cell);
  // Comes before the checks below, so the floor is cleaned even where the piece is off the screen
  // or already popped.
  floor_.clean(hit.cell, munchDelay(step));
  if (!isOnScreen(hit.cell)) return;
  // Diagonal hits do damage without a picture, as blastRotation() knows only four directions.
  if (!hit.diagonal) playComboBlast(hit.cell, step, hit.cell - origin);

  Tile& tile = play_.state.board[hit.cell];
  if (tile.isPopped) return;
  damage(tile, step);
  scorekeeper_.updateObjectives();
}

bool Blasts::isOnScreen(Cell cell) const {
  const float y = play_.view.screenPositionOf(cell).y;
  // Only the height matters: on a screen 480 high, y must lie between 45 and 435, both excluded.
  return y > screenMargin && y < play_.view.boardGroup.engine().screen().height - screenMargin;
}

void Blasts::playComboBlast(Cell cell, int step, Cell fromOrigin) {
  BoardView& view = play_.view;
  Sprite& blast = view.addSprite(view.frontLayer, "combo", view.positionOf(cell));
  blast.rotation = blastRotation(fromOrigin);
  blast.isVisible = false;
  // Counted when scheduled, not when shown, so of all the blasts that overlap only the first plays
  // the sound. The count falls again as each animation ends.
  const bool firstOfWave = play_.state.turn.blastSpritesPlaying++ == 0;
  play_.scope.after(hitDelay(step - 1), [this, &blast, firstOfWave] {
    if (firstOfWave) play_.audio.playSound("comboUse");
    blast.isVisible = true;
    playOnce(blast, "combo", [this] { --play_.state.turn.blastSpritesPlaying; });
  });
}

void Blasts::damage(Tile& tile, int step) {
  switch (tile.type) {
    case TileType::ColourAlien:
    case TileType::Crate:
    case TileType::IceAlien:
    case TileType::CannibalAlien: return destroy(tile, step);
    case TileType::FatAlien: return hitFatAlien(tile, step);
    case TileType::Boss: return hitBoss(tile, step);
    case TileType::ShieldAlien:
      eating_.hitShield(tile.cell, step);
      play_.playSoundAfter(hitDelay(step), "shieldMetal");
      // Read after hitShield() has run, so a shield with no lives left goes in the same blast.
      if (tile.lives == 0) destroy(tile, step);
      return;
    // Other types are left untouched by a blast.
    default: return;
  }
}

void Blasts::hitFatAlien(Tile& tile, int step) {
  tile.lives = std::max(tile.lives - blastFatDamage, 0);
  scorekeeper_.record(tile, blastFatDamage);
  play_.playSoundAfter(hitDelay(step), "fathurt");
  // Only a survivor goes on to the hit list and the eat effect below.
  if (tile.lives == 0) return destroy(tile, step);
  play_.state.turn.fatHitList.push_back(tile.cell);
  eating_.playEatEffect(tile, step);
}

// Unlike the others, a beaten boss stays on the board until the blast reaches him, and a boss who
// jumps meanwhile takes the blast along to where he lands.
void Blasts::hitBoss(Tile& tile, int step) {
  // A beaten boss stands here with no lives until the timer below removes him, and further hits
  // must not count.
  if (tile.lives == 0) return;
  --tile.lives;
  eating_.playEatEffect(tile, step);
  // Lives and points are copied now, so each hit shows its own result: two hits on a boss with 3
  // lives show 2 and then 1, though the tile is already at 1 when the first timer fires.
  play_.countAfter(hitDelay(step), [this, &tile, lives = tile.lives, points = pointsFor(tile)] {
    Tile* boss = findBoss(play_.state.board, tile);
    if (!boss) return;
    play_.audio.playSound("bossHurt");
    boss->frameId = frameIdByType(TileType::Boss, lives);
    if (lives == 0) {
      scorekeeper_.record(*boss);
      scorekeeper_.updateObjectives();
      scorekeeper_.addBlastScore(points, boss->cell, scoreDelay(1));
      // Comes after the record and the score, which still need the tile as the boss's.
      boss->vacate();
    }
    play_.view.show(boss->cell);
    host_.showBossHealth(lives * percentPerBossLife);
  });
}

void Blasts::destroy(Tile& tile, int step) {
  scorekeeper_.record(tile);
  // The points depend on the tile's type, so they are worked out before eat() is given the cell.
  scorekeeper_.addBlastScore(pointsFor(tile), tile.cell, scoreDelay(pathSteps()));
  eating_.eat(tile.cell, step);
}

int Blasts::pointsFor(const Tile& tile) const {
  const GameState& state = play_.state;
  // The factors multiply: a cannibal hit during the bonus with a score multiplier of 2 is worth 2
  // * 3 * 2 = 12 times blastPoints.
  return blastPoints * state.power.scoreMultiplier * (state.turn.bonusActive ? bonusFactor : 1) *
         (tile.type == TileType::CannibalAlien ? cannibalFactor : 1);
}

}  // namespace zubbly
