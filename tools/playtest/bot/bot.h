// A player who plays the real game by touches, buys nothing and uses only a tutorial's gifts.
#pragma once

#include <cstdint>

#include "app/simulation.h"
#include "board/board_state.h"

namespace zubbly {

class GameScene;
class Sight;

enum class Skill {
  Skilled,  // takes the best of the paths it looks at, one move at a time
  Random,   // draws any valid path
};

enum class Ending { Won, Lost, Stuck };

struct AttemptResult {
  Ending ending = Ending::Stuck;
  int movesUsed = 0;
  int score = 0;
  int stars = 0;
};

class Bot {
 public:
  Bot(Simulation& game, Skill skill, std::uint64_t seed);

  // Plays the level that is on the screen, or sliding in, until its result has been recorded.
  AttemptResult playLevel();
  // Does what the moment asks for, if anything. Answers whether that was to draw a path.
  bool act(const GameScene& scene);

 private:
  void useGift(const GameScene& scene);
  void teleport(const GameScene& scene);
  bool makeMove(const GameScene& scene);
  Path choosePath(const Sight& sight);

  Simulation& game_;
  Skill skill_;
  Random random_;
};

}  // namespace zubbly
