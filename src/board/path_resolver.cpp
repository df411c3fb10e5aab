/*
 * Plays out one accepted path in a fixed order: its tiles are eaten and their neighbours hit, the
 * blasts fire, the charge is spent or earned, fat aliens are hurt, and the score and turn are
 * settled. `eatPath` reads the power level to decide about frozen floor, so it has to run before
 * `spendOrEarnPower` rewrites that level. Sounds and the hero's walk come later, timed by each
 * cell's step along the path. The path must hold at least one cell, since `walkHero` reads its
 * last.
 */
#include "board/path_resolver.h"

#include <algorithm>

#include "board/blasts.h"
#include "board/board_host.h"
#include "board/eating.h"
#include "board/floor.h"
#include "board/power_sprites.h"
#include "board/routes.h"
#include "board/rules/path_rules.h"
#include "board/scorekeeper.h"
#include "services/achievements.h"
#include "services/audio.h"

namespace zubbly {

void PathResolver::resolvePath(LineCombos lineCombos) {
  GameState& state = play_.state;
  Path& path = state.turn.path;
  // Counted before `eatPath` touches the tiles; the one count later sets both the power earned and
  // the damage to each fat alien.
  const int plainAliens = countInPath(state.board, path, TileType::ColourAlien);
  state.turn.pathResolving = !state.turn.bonusActive;
  parts_.achievements.unlockLongPath(static_cast<int>(path.size()));
  if (state.tutorial.tutorialActive && !state.turn.bonusActive) parts_.host.advanceTutorial();

  eatPath(path);
  if (lineCombos == LineCombos::RowAndColumn) parts_.blasts.fireLineCombos();
  parts_.blasts.firePowerAttack();
  // A charge held at the win fires with every bonus path.
  if (!state.turn.levelOver) spendOrEarnPower(plainAliens);
  // `eatPathTile` passes fat aliens by, so they take their damage here.
  for (int step = 1; const Cell cell : path) {
    if (state.board.holds(cell, TileType::FatAlien)) {
      hurtFatAlien(state.board[cell], step, plainAliens);
    }
    ++step;
  }

  parts_.scorekeeper.addPathScore(path);
  parts_.scorekeeper.updateObjectives();
  parts_.scorekeeper.useTurn();
  // The exchange leaves `turn.path` empty and hands the cells to the walk, which still needs them.
  walkHero(std::exchange(path, {}));
}

void PathResolver::eatPath(const Path& path) {
  const GameState& state = play_.state;
  std::vector<Cell> lostALife;
  for (int step = 1; const Cell cell : path) {
    // Without a charge, the floor of a frozen cell is left as it is.
    if (state.power.powerLevel > 0 || !state.board.isFrozen(cell)) {
      parts_.floor.clean(cell, hitDelay(step));
    }
    eatPathTile(cell, step);
    if (step > 1) damageNeighbours(cell, step, lostALife);
    ++step;
  }
}

void PathResolver::eatPathTile(Cell cell, int step) {
  Tile& tile = play_.state.board[cell];
  switch (tile.type) {
    case TileType::Hero:
      tile.vacate();
      play_.view.show(cell);
      break;
    case TileType::ColourAlien:
      parts_.scorekeeper.record(tile);
      parts_.eating.eat(cell, step);
      break;
    case TileType::GhostAlien:
      parts_.achievements.iterateGhostPass();
      play_.view.play(cell, "deselect");
      return;
    default: return;
  }
  tile.tutorial = TutorialLight::Dark;
}

// A shield loses one life to a path however many of its cells it touches.
void PathResolver::damageNeighbours(Cell cell, int step, std::vector<Cell>& lostALife) {
  BoardState& board = play_.state.board;
  for (const Cell side : step::sides) {
    const Cell neighbour = cell + side;
    if (board.holds(neighbour, TileType::ShieldAlien)) {
      if (std::ranges::count(lostALife, neighbour) > 0) continue;
      lostALife.push_back(neighbour);
      parts_.eating.hitShield(neighbour, step);
      // A shield with lives left is neither recorded nor eaten; a broken one drops through to
      // both, as a crate does.
      if (board[neighbour].lives > 0) {
        // The path's own blast may yet break it, and then only the blast rings.
        play_.scope.after(hitDelay(step), [&audio = play_.audio, &shield = board[neighbour]] {
          if (shield.holds(TileType::ShieldAlien)) audio.playSound("shieldMetal");
        });
        continue;
      }
    } else if (!board.holds(neighbour, TileType::Crate)) {
      continue;
    }
    parts_.scorekeeper.record(board[neighbour]);
    parts_.eating.eat(neighbour, step);
  }
}

// A path that fires a charge earns none, however long it is.
void PathResolver::spendOrEarnPower(int plainAliens) {
  int& level = play_.state.power.powerLevel;
  // Copied first because `level` is a reference into the state. A charge of 2 drops to 0 here, and
  // only from 0 can a path earn a new one.
  const int lastLevel = level;
  level = lastLevel > 0 ? 0 : earnedPowerLevel(plainAliens, play_.state.levelRecord.comboThreshold);
  parts_.host.updatePowerBar(lastLevel, level);
}

void PathResolver::hurtFatAlien(Tile& fat, int step, int plainAliens) {
  // Capped so that lives stop at 0: with 5 plain aliens, 7 lives become 2, and 3 lives become 0
  // with 3 recorded as lost.
  const int livesLost = std::min(fat.lives, plainAliens);
  fat.lives -= livesLost;
  parts_.scorekeeper.record(fat, livesLost);
  play_.playSoundAfter(hitDelay(step), "fathurt");
  if (fat.lives == 0) return parts_.eating.eat(fat.cell, step);
  parts_.eating.playEatEffect(fat, step);
  play_.view.play(fat.cell, "deselect");
  play_.state.turn.fatHitList.push_back(fat.cell);
}

// The board has the hero at the end cell at once; only the sprite travels. Doubling the first cell
// turns 4 cells into 5, which makes 4 steps, and gives even a one-cell path the two entries that a
// route needs.
void PathResolver::walkHero(Path path) {
  const Cell end = path.back();
  play_.state.board[end].become(TileType::Hero, FrameId::Hero);
  play_.view.show(end);
  play_.view.hold(end, "munch");
  // The first step is spent on the spot, opening wide.
  path.insert(path.begin(), Cell(path.front()));
  PowerSprites& power = parts_.powerSprites;
  moveTileAlongRoute(play_, {.movementSequence = std::move(path),
                             .stepTime = heroStepTime,
                             .onMove = [&power](Vec2 hero) { power.follow(hero); },
                             .onArrival = [&power] { power.showPowerSparkle(); }});
}

}  // namespace zubbly
