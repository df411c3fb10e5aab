// What a scene is handed: the parts of the game that outlive it.
#pragma once

namespace zubbly {

class CutscenePlayer;
class Engine;
class MessagePopups;
class Panels;
class Services;

struct SceneContext {
  Engine& engine;
  Services& services;
  MessagePopups& popups;
  Panels& panels;
  CutscenePlayer& cutscenes;
};

}  // namespace zubbly
