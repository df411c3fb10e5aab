// The atlas that the HUD and the game scene's panels are drawn from.
#pragma once

#include "engine/sprite.h"

namespace zubbly {

class Resources;

struct HudAtlas {
  explicit HudAtlas(Resources& resources);

  SheetRef hudSheet;
  SequencesRef hudSequences;
};

}  // namespace zubbly
