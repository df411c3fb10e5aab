// A rectangular table of cells, and the ways to step across one.
#pragma once

#include <array>
#include <vector>

namespace zubbly {

// A place in a grid, or a step between two. Rows and columns count from 0, top left.
struct Cell {
  int row = 0;
  int col = 0;

  friend constexpr Cell operator+(Cell a, Cell b) { return {a.row + b.row, a.col + b.col}; }
  friend constexpr Cell operator-(Cell a, Cell b) { return {a.row - b.row, a.col - b.col}; }
  friend constexpr bool operator==(Cell, Cell) = default;
};

namespace step {
inline constexpr Cell upLeft{-1, -1};
inline constexpr Cell up{-1, 0};
inline constexpr Cell upRight{-1, 1};
inline constexpr Cell right{0, 1};
inline constexpr Cell downRight{1, 1};
inline constexpr Cell down{1, 0};
inline constexpr Cell downLeft{1, -1};
inline constexpr Cell left{0, -1};
inline constexpr std::array all{upLeft, up, upRight, right, downRight, down, downLeft, left};
}  // namespace step

// True for the eight cells around a cell.
constexpr bool areNeighbours(Cell a, Cell b) {
  const Cell gap = a - b;
  return a != b && gap.row >= -1 && gap.row <= 1 && gap.col >= -1 && gap.col <= 1;
}

// Iterates in reading order: the top row first, each row from the left.
template <typename T>
class Grid {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  Grid() = default;
  Grid(int rows, int cols) : rows_(rows), cols_(cols), cells_(rows * cols) {}

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  int size() const { return rows_ * cols_; }
  bool empty() const { return cells_.empty(); }

  bool contains(Cell cell) const {
    return cell.row >= 0 && cell.row < rows_ && cell.col >= 0 && cell.col < cols_;
  }
  int indexOf(Cell cell) const { return cell.row * cols_ + cell.col; }
  Cell cellAt(int index) const { return {index / cols_, index % cols_}; }

  T& operator[](Cell cell) { return cells_[indexOf(cell)]; }
  const T& operator[](Cell cell) const { return cells_[indexOf(cell)]; }

  // Null beyond the edges.
  T* find(Cell cell) { return contains(cell) ? &(*this)[cell] : nullptr; }
  const T* find(Cell cell) const { return contains(cell) ? &(*this)[cell] : nullptr; }

  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<T> cells_;
};

}  // namespace zubbly
