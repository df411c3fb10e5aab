// The cost of one frame of logic, without drawing, on the largest board there is.
#include <benchmark/benchmark.h>

#include "app/simulation.h"
#include "board/board.h"
#include "board/rules/move_search.h"
#include "catalogue/level_loader.h"
#include "platform/sandbox/scratch_folder.h"

namespace zubbly {
namespace {

// 27 x 7, with a goal and a number of moves that are never reached.
LevelRecord endlessLevel(const Screen& screen) {
  LevelRecord level{.tileTypes = 4,
                    .levelScores = {2'000'000'000},
                    .turnsAllowed = 2'000'000'000,
                    .vScrollingLevel = true,
                    .comboThreshold = {5, 8, 11, 16},
                    .level = {27, 7}};
  std::ranges::fill(level.level, CellCode::ColourAlien);
  level.level[{13, 3}] = CellCode::Hero;
  placeBoard(level, screen.width, screen.height);
  return level;
}

class Table : public BoardHost {
 public:
  Table() {
    board_.state().overlay.playSuspended = false;
    board_.start();
    while (!board_.isReady()) step();
  }

  void step() { simulation_.step(); }

  // Draws a whole path the moment the board is ready, every other one with a full power attack.
  void playFrame() {
    if (board_.isReady()) {
      if (board_.state().progress.movesUsed % 2 == 1) board_.chargePower(3);
      const Path path = findMove(board_.state().board, 0);
      Input& input = engine_.input();
      input.press(board_.screenPositionOf(path.front()));
      for (const Cell cell : path) input.drag(board_.screenPositionOf(cell));
      input.release(board_.screenPositionOf(path.back()));
    }
    step();
  }

  int movesMade() const { return board_.state().progress.movesUsed; }

 private:
  void endLevel(bool) override { board_.continueLevel(); }

  ScratchFolder documents_;
  RecordingConsole console_;
  BlindGraphics graphics_;
  Simulation simulation_{
      {.folders = {ZUBBLY_RESOURCES, documents_.path(), documents_.path()}}, console_, graphics_};
  Engine& engine_ = simulation_.game.engine;
  Board board_{endlessLevel(engine_.screen()),
               {engine_.overlayLayer().add<Group>(), engine_.overlayLayer().add<Group>()},
               simulation_.game.services,
               *this};
};

void boardFrameInPlay(benchmark::State& state) {
  Table table;
  for (auto _ : state) table.playFrame();
  state.counters["framesPerMove"] =
      static_cast<double>(state.iterations()) / std::max(table.movesMade(), 1);
}
BENCHMARK(boardFrameInPlay)->Unit(benchmark::kMicrosecond);

void boardFrameAtRest(benchmark::State& state) {
  Table table;
  for (auto _ : state) table.step();
}
BENCHMARK(boardFrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zubbly
