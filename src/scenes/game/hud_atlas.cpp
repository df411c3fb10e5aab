/*
 * Loads the HUD's sheet and names the frame sequences cut from it, so that buttons and power
 * displays can be asked for by name instead of by frame number.
 */
#include "scenes/game/hud_atlas.h"

#include "engine/resources.h"

namespace zubbly {

// hudSheet must stay declared before hudSequences, which is made from it. An entry gives a name, a
// first frame and a count, so "close" takes frames 5 and 6 and "home" starts at 7. "power" lists
// its frames one by one because 28, 27, 29, 26 is not a rising run.
HudAtlas::HudAtlas(Resources& resources)
    : hudSheet(resources.sheet("images.gameUI.ui2", SheetLoadMode::BaseDescriptor)),
      hudSequences(makeSequences(hudSheet, {
                                               {"close", 5, 2},
                                               {"home", 7, 2},
                                               {"next", 9, 2},
                                               {"pause", 11, 2},
                                               {"restart", 13, 2},
                                               {"star", 36, 2},
                                               {"buy", 62, 2},
                                               {"plus", 64, 2},
                                               {.name = "power", .frames = {28, 27, 29, 26}},
                                               {"powerLevel", 58, 3},
                                               {"powerChar1", 43, 4},
                                               {"powerChar2", 51, 4},
                                               {"powerChar3", 47, 4},
                                               {"powerBuyChar1", 67, 3},
                                               {"powerBuyChar2", 70, 3},
                                               {"powerBuyChar3", 73, 3},
                                           })) {}

}  // namespace zubbly
