// The cost of one frame of logic, without drawing, on the largest board there is.
#include <benchmark/benchmark.h>

#include "app/simulation.h"
#include "board/board.h"
#include "endless_level.h"
#include "platform/sandbox/scratch_folder.h"

namespace zubbly {
namespace {

constexpr int mostRows = 27;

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
      drawAnyPath(board_, engine_.input());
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
  Board board_{endlessLevel(engine_.screen(), mostRows),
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
