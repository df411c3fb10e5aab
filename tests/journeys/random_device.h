// Some player's phone or tablet, picked by chance, with the game they have saved on it.
#pragma once

#include "engine/random.h"
#include "support/test_game.h"

namespace zubbly {

inline bool oneIn(int chances, Random& random) {
  return random.between(1, chances) == 1;
}

// Any model and shape of screen; a new player, or one who is somewhere on the way, rich or poor.
void furnishAtRandom(TestDevice& device, Random& random);

}  // namespace zubbly
