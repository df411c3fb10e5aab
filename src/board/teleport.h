// The Teleport power-up: the hero changes places with a plain alien.
#pragma once

#include "board/play.h"

namespace zubbly {

class PowerSprites;

// Does nothing, and stays armed, unless the cell holds a plain alien that is not frozen.
void teleportHero(Play play, PowerSprites& powerSprites, Cell target);

}  // namespace zubbly
