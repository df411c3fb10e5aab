// What happens to a piece that a path, a blast or a cannibal eats or hurts.
#pragma once

#include "board/play.h"

namespace zubbly {

class Achievements;
class Crates;

// A `step` says how far along the path or blast the piece lies, and so when it is seen to go.
class Eating {
 public:
  Eating(Play play, Crates& crates, Achievements& achievements)
      : play_(play), crates_(crates), achievements_(achievements) {}

  // Empties the cell at once; a copy of the piece stands there until its step comes.
  void eat(Cell cell, int step);
  // Takes one life. The shield that gives way is the caller's to eat.
  void hitShield(Cell cell, int step);
  void playEatEffect(const Tile& tile, int step);

 private:
  void playBigHit(const Tile& tile, int step);
  void playMunch(Sprite& copy, FrameId frameId);

  Play play_;
  Crates& crates_;
  Achievements& achievements_;
};

}  // namespace zubbly
