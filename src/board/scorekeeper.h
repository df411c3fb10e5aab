// Counts the score, the moves and the targets, and tells the host what to show.
#pragma once

#include <vector>

#include "board/play.h"
#include "board/rules/goal_rules.h"

namespace zubbly {

class BoardHost;

class Scorekeeper {
 public:
  Scorekeeper(Play play, BoardHost& host) : play_(play), host_(host) {}

  // Costs nothing in the bonus or on a timed level.
  void useTurn();

  void addPathScore(const Path& path);
  // `points` comes with its multipliers; its number floats up from the cell after `delay`.
  void addBlastScore(int points, Cell cell, Millis delay);

  // Records wait until updateObjectives counts them together.
  void record(const Tile& eaten, int times = 1);
  void updateObjectives();

 private:
  void showPointsAfter(Millis delay, int points, Cell cell);

  Play play_;
  BoardHost& host_;
  std::vector<EatenRecord> eaten_;
};

// When the number of the tile at this step of a path shows.
constexpr Millis scoreDelay(int step) {
  return hitDelay(step) + 30;
}

}  // namespace zubbly
