// A rectangular table of cells, and the ways to step across one.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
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
inline constexpr std::array sides{left, right, up, down};
inline constexpr std::array all{upLeft, up, upRight, right, downRight, down, downLeft, left};
}  // namespace step

// In steps of any of the eight directions.
inline int stepsBetween(Cell a, Cell b) {
  return std::max(std::abs(a.row - b.row), std::abs(a.col - b.col));
}

inline bool areNeighbours(Cell a, Cell b) {
  return stepsBetween(a, b) == 1;
}

// Iterates in reading order: the top row first, each row from the left.
template <typename T>
class Grid {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  Grid() = default;
  Grid(int rows, int cols) : rows_(rows), cols_(cols), values_(rows * cols) {}

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  int size() const { return rows_ * cols_; }
  bool empty() const { return values_.empty(); }

  bool contains(Cell cell) const {
    return cell.row >= 0 && cell.row < rows_ && cell.col >= 0 && cell.col < cols_;
  }
  int indexOf(Cell cell) const { return cell.row * cols_ + cell.col; }
  Cell cellAt(int index) const { return {index / cols_, index % cols_}; }
  std::vector<Cell> cells() const {
    std::vector<Cell> all;
    for (int index = 0; index < size(); ++index) all.push_back(cellAt(index));
    return all;
  }

  T& operator[](Cell cell) { return values_[indexOf(cell)]; }
  const T& operator[](Cell cell) const { return values_[indexOf(cell)]; }

  // Null beyond the edges.
  T* find(Cell cell) { return contains(cell) ? &(*this)[cell] : nullptr; }
  const T* find(Cell cell) const { return contains(cell) ? &(*this)[cell] : nullptr; }

  auto begin() { return values_.begin(); }
  auto end() { return values_.end(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<T> values_;
};

}  // namespace zubbly
