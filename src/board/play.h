// The few things that every timed part of an attempt works with.
#pragma once

#include <string_view>
#include <utility>

#include "board/board_view.h"
#include "board/game_state.h"
#include "engine/random.h"
#include "engine/scope.h"

namespace zubbly {

class Audio;

// Effects run along a path or a blast one step after another; the first step is 1.
constexpr Millis hitDelay(int step) {
  return step * 60;
}
constexpr Millis munchDelay(int step) {
  return (step - 1) * 65;
}

inline bool roll(Random& random, int percent) {
  return random.between(1, 100) <= percent;
}

struct Play {
  GameState& state;
  BoardView& view;
  Scope& scope;  // ends with the attempt
  Audio& audio;
  Random& random;  // the rules' stream

  void playSoundAfter(Millis delay, std::string_view name) const;

  // Runs a delayed effect that the end of the turn has to wait for.
  template <typename Effect>
  void countAfter(Millis delay, Effect effect) const {
    ++state.turn.effectsPending;
    scope.after(delay, [&turn = state.turn, effect = std::move(effect)] {
      effect();
      --turn.effectsPending;
    });
  }

  // Pieces vanish, change and come back, with input locked throughout.
  void changeTiles(Millis vanishTime, Action change, Millis returnTime, Action onDone = {}) const;
};

}  // namespace zubbly
