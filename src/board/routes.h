// Shows a piece travelling to the cell that the rules have already given it.
#pragma once

#include <vector>

#include "board/play.h"

namespace zubbly {

inline constexpr Millis heroStepTime = 48;
inline constexpr Millis slowStepTime = 96;

struct Route {
  // The first is where the piece is seen to start, the last its own.
  std::vector<Cell> movementSequence;
  Millis stepTime = slowStepTime;
  bool settleAtEnd = true;  // the end of the turn is due again on arrival
  std::function<void(Vec2)> onMove;
  Action onArrival;
};

// Input is locked and nothing falls until the piece arrives.
void moveTileAlongRoute(Play play, Route route);

}  // namespace zubbly
