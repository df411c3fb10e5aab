// One whole game, from its engine to its scenes. Several can run in one process.
#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "panels/panels.h"
#include "platform/sandbox/sandbox.h"
#include "scenes/cutscenes/cutscene_player.h"
#include "scenes/scene_context.h"
#include "services/services.h"
#include "ui/message_popups.h"

namespace zubbly {

// The members stand in start-up order.
class Game {
 public:
  Game(Host host, std::uint64_t seed, RealLayers real = {});
  ~Game();

  // The last step of start-up: opens the first scene and sends the start event.
  void start();
  // Stays on the white stage where the first scene is still to come.
  void skipFirstScene() { firstScene_.clear(); }

  Engine engine;
  Sandbox sandbox;
  Services services;
  MessagePopups popups;
  Panels panels;
  CutscenePlayer cutscenes;
  SceneContext context;

 private:
  void openFirstScene();

  Scope firstScene_;
};

}  // namespace zubbly
