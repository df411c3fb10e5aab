/*
 * Shows what the path being drawn would do: lines between its cells, the power level it would
 * earn, shades over the cells a blast would hit and the damage to fat aliens. updatePathLine and
 * updateBlastPreview are called separately as the path changes, and both read it from the shared
 * game state. drawBlastShades only makes the existing shades pulse, and clear takes everything off
 * the board.
 */
#include "board/path_preview.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "board/board_host.h"
#include "board/effects.h"
#include "board/rules/blast_rules.h"
#include "board/rules/path_rules.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

// Indexed by power level, 0 to 3.
constexpr std::array lineByPowerLevel{"line1", "line2", "line3", "line4"};
constexpr float lineOpacity = 0.8f;
constexpr Vec2 fatDamageOffset{16, -18};

constexpr double shadeOpacity = 0.29;
constexpr double shadePulse = 0.05;
constexpr Millis shadePulseTime = 300;  // for each radian

}  // namespace

void PathPreview::updatePathLine() {
  const GameState& state = play_.state;
  const Path& path = state.turn.path;
  // A path of n cells has n - 1 lines, so going back from 5 cells to 3 cuts 4 lines to 2. The path
  // must hold at least one cell here; an emptied path is for clear.
  for (; pathLines_.size() >= path.size(); pathLines_.pop_back()) pathLines_.back()->remove();
  // Adds one line at most, so this has to run after each cell that joins.
  if (pathLines_.size() + 1 < path.size()) addLine(path[path.size() - 2], path.back());

  int level = state.power.powerLevel;
  // Power already earned fixes the look of the lines. Only at level 0 does the path itself decide
  // it, and then the power bar follows along.
  if (level == 0) {
    level = previewPowerLevel(state.board, path, state.levelRecord.comboThreshold);
    host_.previewPowerBar(level);
  }
  for (Sprite* line : pathLines_) {
    // A line that already plays the right sequence is left alone, or it would start over with each
    // cell.
    if (line->sequence() != lineByPowerLevel[level]) line->play(lineByPowerLevel[level]);
  }
}

void PathPreview::addLine(Cell from, Cell to) {
  BoardView& view = play_.view;
  Sprite& line = view.addSprite(view.lineLayer, lineByPowerLevel[0], view.positionOf(from));
  const Vec2 stride = view.positionOf(to) - view.positionOf(from);
  // Anchored at the middle of its left edge, the line starts in the first cell and turns about it.
  // A stride straight along positive y gives 90 degrees.
  line.anchor = {0, 0.5f};
  line.rotation = std::atan2(stride.y, stride.x) * 180 / std::numbers::pi_v<float>;
  line.alpha = lineOpacity;
  line.play();
  pathLines_.push_back(&line);
}

void PathPreview::updateBlastPreview() {
  const GameState& state = play_.state;
  BoardView& view = play_.view;
  view.blastShades.removeChildren();
  const Size size{state.levelRecord.tileW, state.levelRecord.tileH};
  std::optional<Cell> previous;
  for (const BlastHit hit : powerAttackHits(state.board, state.turn.path, state.power.powerLevel)) {
    // Where the lines cross, one shade is enough.
    if (std::exchange(previous, hit.cell) == hit.cell) continue;
    if (state.board[hit.cell].type == TileType::Hole) continue;
    view.blastShades.addAt<Rectangle>(view.positionOf(hit.cell), size, Colour::black());
  }
  drawBlastShades(play_.scope.scheduler().now());
  updateFatDamage();
}

// One number for all the fat aliens, beside the first that was in for any.
void PathPreview::updateFatDamage() {
  const GameState& state = play_.state;
  BoardView& view = play_.view;
  int damage = 0;
  for (const Cell fat : state.board.cellsHolding(TileType::FatAlien)) {
    // The sum runs over all the fat aliens, and the text is placed when it first leaves zero. With
    // 0, 2 and 3 the text stands beside the second and reads -5.
    damage += previewFatDamage(state.turn.path, state.power.powerLevel, fat);
    if (damage == 0) {
      fatDamageText_.remove();
    } else if (!fatDamageText_) {
      fatDamageText_ = view.noteLayer.addAt<BitmapText>(view.positionOf(fat) + fatDamageOffset,
                                                        fonts::body, "", boardFontSize);
    }
  }
  if (fatDamageText_) fatDamageText_->setText(fmt::format("-{}", damage));
}

void PathPreview::clear() {
  // These pointers do not own the sprites, so they are dropped together with the layer's children.
  pathLines_.clear();
  play_.view.lineLayer.removeChildren();
  play_.view.blastShades.removeChildren();
  fatDamageText_.remove();
}

void PathPreview::drawBlastShades(Millis now) {
  Group& shades = play_.view.blastShades;
  if (shades.children().empty()) return;
  // Fades the whole group between 0.24 and 0.34, so all shades pulse together, about once in 1.9
  // seconds.
  shades.alpha = static_cast<float>(shadeOpacity + shadePulse * std::sin(now / shadePulseTime));
}

}  // namespace zubbly
