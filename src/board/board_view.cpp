/*
 * Keeps a sprite for each tile and floor piece in step with the game state, which it reads but
 * does not change. show() and place() copy a tile to its sprite, and showFloor() does so for the
 * floor, so they must be called after the state has changed. Which piece covers which depends on
 * the layer that holds the sprite: lift(), land() and bringIceToFront() work together to move
 * pieces over the ice and back under it.
 */
#include "board/board_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/board_sequences.h"

namespace zubbly {
namespace {

// A square of three quarters of a cell stood on its corner reaches this far, in cells.
constexpr float touchReach = 0.75f / std::numbers::sqrt2_v<float>;

constexpr Vec2 puddleNudge{1, 0};
constexpr Vec2 iceCubeNudge{0, 1};

}  // namespace

BoardView::BoardView(Group& group, const GameState& state, SequencesRef sequences)
    : boardGroup(group),
      state_(state),
      sequences_(std::move(sequences)),
      sprites_(state.board.rows(), state.board.cols()),
      floorSprites_(state.board.floorTiles.rows(), state.board.floorTiles.cols()),
      floorShown_(floorSprites_.rows(), floorSprites_.cols()),
      travelling_(sprites_.rows(), sprites_.cols()) {
  boardGroup.takesTouches = false;
  boardGroup.moveTo({state.levelRecord.gridX, state.levelRecord.gridY});
  for (const Tile& tile : state.board.boardTiles) {
    sprites_[tile.cell] = &pieceLayer.add<Sprite>(sequences_);
    show(tile.cell);
    if (floorSprites_.empty()) continue;
    // The level's own ice cubes cover the aliens of the cells before them in reading order and
    // lie under those after, so that a piece below one still stands in front of it.
    const FloorCode floor = state.board.floorTiles[tile.cell].code();
    // Recorded before showFloor() runs, so that a starting ice cube is not taken for a new one and
    // moved to `iceLayer`.
    floorShown_[tile.cell] = floor;
    Group& layer = floor == FloorCode::IceCube ? pieceLayer : puddleLayer;
    floorSprites_[tile.cell] = &layer.add<Sprite>(sequences_);
    showFloor(tile.cell);
  }
}

Vec2 BoardView::positionOf(Cell cell) const {
  const LevelRecord& level = state_.levelRecord;
  // The half is for the cell's centre. With four columns 50 wide and `gridW` 200, column 0 lies at
  // 25 - 100 = -75 and column 3 at 75.
  return {level.tileW * (static_cast<float>(cell.col) + 0.5f) - level.gridW / 2,
          level.tileH * (static_cast<float>(cell.row) + 0.5f) - level.gridH / 2};
}

std::optional<Cell> BoardView::cellUnder(Vec2 screenPoint) const {
  const Vec2 fromFirstCell = boardGroup.screenToLocal(screenPoint) - positionOf({0, 0});
  const float col = fromFirstCell.x / state_.levelRecord.tileW;
  const float row = fromFirstCell.y / state_.levelRecord.tileH;
  // The two distances from the nearest centre are added, which makes the diamond. Its reach is
  // about 0.53, so a point 0.3 across and 0.2 down is a hit, and one 0.3 across and 0.3 down is a
  // miss.
  if (std::abs(col - std::round(col)) + std::abs(row - std::round(row)) > touchReach) return {};
  const Cell cell{static_cast<int>(std::round(row)), static_cast<int>(std::round(col))};
  // Rounding can give a row or column outside the board, such as -1, so the cell is checked before
  // it is returned.
  return sprites_.contains(cell) ? std::optional(cell) : std::nullopt;
}

void BoardView::show(Cell cell) {
  sprite(cell).setSequence(sequenceName("still", state_.board[cell].frameId));
  place(cell);
}

void BoardView::place(Cell cell) {
  const Tile& tile = state_.board[cell];
  Sprite& piece = sprite(cell);
  piece.moveTo(positionOf(cell) + Vec2{tile.offsetX, -tile.offsetY});
  // `offsetY` counts upwards. A piece 2.5 cells above its place in row 2 gets 3 - 2.5 = 0.5 and is
  // half faded in; from 2 cells above, it is fully opaque.
  const float rowsIn = static_cast<float>(cell.row + 1) - tile.offsetY / state_.levelRecord.tileH;
  piece.alpha = tile.isPopped || tile.type == TileType::Hole ? 0 : std::clamp(rowsIn, 0.0f, 1.0f);
}

void BoardView::showFloor(Cell cell) {
  const FloorTile& floor = state_.board.floorTiles[cell];
  Sprite& piece = floorSprite(cell);
  // An ice cube that an ice alien leaves comes to the front of everything.
  if (!floor.isIce) {
    puddleLayer.insert(piece);
  } else if (floor.code() == FloorCode::IceCube && floorShown_[cell] != FloorCode::IceCube) {
    iceLayer.insert(piece);
  }
  floorShown_[cell] = floor.code();
  piece.setSequence(floor.isIce ? "stillIceCube" : "stillPuddle");
  piece.moveTo(positionOf(cell) + (floor.isIce ? iceCubeNudge : puddleNudge));
  piece.alpha = floor.isPopped ? 0 : 1;
}

void BoardView::lift(Cell cell) {
  // A count, not a flag, because several routes may lead to one cell. Each lift() needs its own
  // land(), or the piece never counts as being at rest.
  ++travelling_[cell];
  iceLayer.insert(sprite(cell));
}

void BoardView::bringIceToFront() {
  for (const Cell cell : sprites_.cells()) {
    const bool atRest = travelling_[cell] == 0;
    if (atRest && sprite(cell).parent() == &iceLayer) pieceLayer.insert(sprite(cell));
  }
}

void BoardView::play(Cell cell, std::string_view action) {
  playSequence(cell, sequenceName(action, state_.board[cell].frameId));
}

void BoardView::hold(Cell cell, std::string_view action) {
  sprite(cell).play(sequenceName(action, state_.board[cell].frameId));
}

void BoardView::playSequence(Cell cell, std::string_view name) {
  sprite(cell).play(name, [this, cell] {
    // The family is read when the action ends, so a tile that has changed meanwhile stands still
    // as what it is now.
    sprite(cell).setSequence(sequenceName("still", state_.board[cell].frameId));
  });
}

bool BoardView::isShowing(Cell cell, std::string_view action) const {
  // Compares the beginning of the name alone, so the family does not matter.
  return sprite(cell).sequence().starts_with(action);
}

Millis BoardView::timeOf(std::string_view name) const {
  const SpriteSequence* sequence = sequences_->find(name);
  // An unknown sequence takes no time, so a caller can wait for it without checking that it
  // exists.
  return sequence ? sequence->time : 0;
}

Sprite& BoardView::addSprite(Group& layer, std::string_view name, Vec2 position) {
  return layer.addAt<Sprite>(position, sequences_, name);
}

}  // namespace zubbly
