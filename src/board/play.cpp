/*
 * Delayed sounds and tile changes are hung on the attempt's scope.
 */
#include "board/play.h"

#include "engine/timeline.h"
#include "services/audio.h"

namespace zubbly {

void Play::playSoundAfter(Millis delay, std::string_view name) const {
  scope.after(delay, [&audio = audio, name = std::string(name)] { audio.playSound(name); });
}

// `tilesChanging` goes up at once and comes down just before `onDone`, which therefore no longer
// counts this change as running.
void Play::changeTiles(Millis vanishTime, Action change, Millis returnTime, Action onDone) const {
  ++state.turn.tilesChanging;
  timeline(scope)
      .wait(vanishTime)
      .call(std::move(change))
      .wait(returnTime)
      .call([&turn = state.turn] { --turn.tilesChanging; })
      .call(std::move(onDone));
}

}  // namespace zubbly
