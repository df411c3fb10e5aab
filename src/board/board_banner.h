// Shows a banner that keeps the board's input locked from its drop until it has gone.
#pragma once

#include "ui/banner.h"

namespace zubbly {

struct OverlayState;

// `showing` is the flag of `overlay` that keeps other banners from opening meanwhile.
// `cues.onDrop` is not called.
void showOverBoard(Banner& banner, const BannerTiming& timing, BannerCues cues,
                   OverlayState& overlay, bool& showing);

}  // namespace zubbly
