// Sees to it that a board at rest offers a move, is reshuffled, or ends.
#pragma once

#include "board/play.h"

namespace zubbly {

class BoardHost;
class ColourRefresh;
class PathInput;

class Reshuffler {
 public:
  Reshuffler(Play play, BoardHost& host, PathInput& input, ColourRefresh& colourRefresh)
      : play_(play), host_(host), input_(input), colourRefresh_(colourRefresh) {}

  // Not even a reshuffle could make a move.
  Action onStuck;

  void ensureMove();
  // Once a frame: takes up whatever had to be put off.
  void step();

 private:
  enum class Stage { Idle, AwaitingBanner, AwaitingRest };

  void reshuffleBoard();
  void takeOverRefresh();
  bool repairSilently();
  void shuffleToMakeMove();
  bool mayShowBanner() const;

  Play play_;
  BoardHost& host_;
  PathInput& input_;
  ColourRefresh& colourRefresh_;
  Stage stage_ = Stage::Idle;
};

}  // namespace zubbly
