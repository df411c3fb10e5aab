// The way from anywhere in the game back to the menu, by a player's own means.
#pragma once

#include "app/simulation.h"

namespace zubbly {

// Uses only the back key, the buttons on the screen and patience. Throws, with what the screen
// shows, unless that leads to a menu that still answers a tap.
void returnToMenu(Simulation& simulation);

}  // namespace zubbly
