// The cells of a board: all that the rules need to see, and cheap to copy.
#pragma once

#include <vector>

#include "board/tile.h"
#include "catalogue/grid.h"

namespace zubbly {

// Cells in drawing order, the hero's first.
using Path = std::vector<Cell>;

struct BoardState {
  Grid<Tile> boardTiles;
  Grid<FloorTile> floorTiles;  // empty on a level without a floor layer
  std::vector<Cell> bossSlots;

  int rows() const { return boardTiles.rows(); }
  int cols() const { return boardTiles.cols(); }

  Tile& operator[](Cell cell) { return boardTiles[cell]; }
  const Tile& operator[](Cell cell) const { return boardTiles[cell]; }

  // False beyond the edges.
  bool holds(Cell cell, TileType piece) const {
    return boardTiles.contains(cell) && boardTiles[cell].holds(piece);
  }

  FloorTile* getFloorTile(Cell cell) { return floorTiles.find(cell); }
  FloorCode floorAt(Cell cell) const {
    return floorTiles.empty() ? FloorCode::NoFloor : floorTiles[cell].code();
  }
  bool isFrozen(Cell cell) const { return floorAt(cell) == FloorCode::IceCube; }

  // A plain alien that no ice cube holds.
  bool holdsFreeAlien(Cell cell) const {
    return holds(cell, TileType::ColourAlien) && !isFrozen(cell);
  }

  // The board always holds one hero, except in the middle of resolving a path.
  Cell heroCell() const;
  std::vector<Cell> cellsHolding(TileType piece) const;
  int count(TileType piece) const;
  bool isAnyTileMoving() const;
};

}  // namespace zubbly
