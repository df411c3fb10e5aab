// Tells the save file, analytics, the game service and the backend how the current level is going.
#pragma once

#include <string>

#include "platform/analytics.h"
#include "scenes/game/rules/level_result.h"

namespace zubbly {

class Services;

// Puts the current world and level in front of the parameters.
void logLevelEvent(Services& services, const std::string& name, EventParameters parameters = {});

void reportLevelStart(Services& services);
LevelResult recordLevelResult(Services& services, const GameState& state, bool won);
void reportLevelLeft(Services& services);

}  // namespace zubbly
