/*
 * Finds the paths that could be drawn on the visible rows. nextCells() lists the lawful steps from
 * the end of a path; wander() follows them by chance until none is left, while findAnyPath()
 * searches in depth, and both ask accepts() about what they have. The state is a reference but the
 * visible rows are worked out once, so a board that scrolls needs a new Sight.
 */
#include "bot/sight.h"

#include "board/board.h"
#include "board/rules/path_rules.h"
#include "engine/random.h"

namespace zubbly {
namespace {

constexpr float barHeight = 32;
constexpr int searchLimit = 200'000;

}  // namespace

Sight::Sight(const Board& board, float screenHeight) : state(board.state()) {
  for (int row = 0; row < state.board.rows(); ++row) {
    const float y = board.screenPositionOf({row, 0}).y;
    // Relies on rows running down the screen: if rows 0 and 1 lie above 32, firstRow_ ends as 2.
    // When no row fits, lastRow_ stays -1 and nothing shows.
    if (y < barHeight) firstRow_ = row + 1;
    if (y <= screenHeight - barHeight) lastRow_ = row;
  }
}

void Sight::wander(Random& random, bool thorough, const PathVisitor& onAccepted) const {
  Path path{state.board.heroCell()};
  for (auto choices = nextCells(path); !choices.empty(); choices = nextCells(path)) {
    random.shuffle(choices);
    // The first step is left to chance even for a thorough finger, so its wanders can differ from
    // the start.
    path.push_back(thorough && path.size() > 1 ? loneliest(path, choices) : choices.front());
    // The same path goes on growing, so a visitor that wants to keep it must copy it.
    if (accepts(path)) onAccepted(path);
  }
}

Path Sight::findAnyPath() const {
  Path path{state.board.heroCell()};
  int stepsLeft = searchLimit;
  return extendUntilAccepted(path, stepsLeft) ? path : Path{};
}

std::vector<Cell> Sight::nextCells(const Path& path) const {
  const PathConditions conditions{state.power.powerLevel, state.tutorial.tutorialActive};
  std::vector<Cell> cells;
  for (const Cell stride : step::all) {
    const Cell cell = path.back() + stride;
    if (shows(cell) && mayJoinPath(state.board, path, cell, conditions)) cells.push_back(cell);
  }
  return cells;
}

// The choice with the fewest ways on, though a dead end comes last.
Cell Sight::loneliest(Path& path, const std::vector<Cell>& choices) const {
  return std::ranges::min(choices, {}, [&](Cell cell) {
    path.push_back(cell);
    const std::size_t ways = nextCells(path).size();
    path.pop_back();
    // A dead end ranks as if all directions were open: among choices with 0, 2 and 5 ways on, the
    // one with 2 wins.
    return ways == 0 ? step::all.size() : ways;
  });
}

bool Sight::accepts(const Path& path) const {
  return isPathAccepted(state.board, path) &&
         (!state.tutorial.tutorialActive || holdsEveryMustGet(state.board, path));
}

bool Sight::extendUntilAccepted(Path& path, int& stepsLeft) const {
  if (accepts(path)) return true;
  for (const Cell cell : nextCells(path)) {
    // The whole recursion shares one budget. Once it is spent, the callers give up too, so an
    // empty path can also mean that the search ran out.
    if (--stepsLeft < 0) return false;
    path.push_back(cell);
    if (extendUntilAccepted(path, stepsLeft)) return true;
    path.pop_back();
  }
  return false;
}

}  // namespace zubbly
