/*
 * Wraps a banner's cues so that `showing` is set at once, input locks at the drop, and both flags
 * are clear before the caller's `onGone` runs.
 */
#include "board/board_banner.h"

#include "board/game_state.h"

namespace zubbly {

void showOverBoard(Banner& banner, const BannerTiming& timing, BannerCues cues,
                   OverlayState& overlay, bool& showing) {
  showing = true;
  cues.onDrop = [&overlay] { overlay.inputLocked = true; };
  cues.onGone = [&overlay, &showing, onGone = std::move(cues.onGone)] {
    overlay.inputLocked = showing = false;
    if (onGone) onGone();
  };
  banner.show(timing, std::move(cues));
}

}  // namespace zubbly
