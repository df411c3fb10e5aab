// What a player can make of the screen: which controls a finger would reach, and what is open.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace zubbly {

struct Control {
  std::string id;
  Vec2 position;
};

// Every button, slider and island on the screen whose centre nothing else covers.
std::vector<Control> reachableControls(Engine& engine);

// The class names of the scenes, panels and banners on the stage, and each cutscene's backdrop.
std::set<std::string> openScreens(const Engine& engine);

// Whether a panel, a cutscene or one of the system's dialogs lies over the scene.
bool isSceneCovered(Engine& engine);

}  // namespace zubbly
