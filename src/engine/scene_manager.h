// Scenes, and the changes from one to the next.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/group.h"

namespace zubbly {

enum class ScenePhase { Will, Did };

// A scene is its own view. Its constructor creates it and its destructor destroys it, so its state
// is fresh on every entry.
class Scene : public Group {
 public:
  using Group::Group;

  virtual void show(ScenePhase) {}
  virtual void hide(ScenePhase) {}
};

enum class SceneEffect { None, Fade, SlideLeft, SlideRight, CrossFade };

struct SceneTransition {
  SceneEffect effect = SceneEffect::None;
  Millis time = 0;
};

class SceneManager {
 public:
  // Adds the new scene to the group it is given.
  using Factory = std::function<Scene&(Group& parent)>;

  SceneManager(Engine& engine, Group& layer) : engine_(engine), layer_(layer) {}

  // The change begins with the next frame; touches and keys are swallowed from now until it is
  // over. The first request to leave a scene wins: later ones are refused with false.
  bool gotoScene(std::string name, Factory factory, SceneTransition transition);

  bool changing() const { return request_ || change_; }
  // The next step builds the scene asked for.
  bool building() const { return request_.has_value(); }
  const std::string& currentName() const { return current_.name; }
  Scene* current() const { return current_.scene.get(); }

  void step();

 private:
  struct Request {
    std::string name;
    Factory factory;
    SceneTransition transition;
  };
  // The frame is what a transition moves, so that a scene's own position stays its own.
  struct Slot {
    std::string name;
    Handle<Container> frame;
    Handle<Scene> scene;
  };
  struct Change {
    Slot leaving;
    SceneTransition transition;
    Handle<DisplayObject> veil;
    Millis elapsed = 0;
  };

  void begin(Request request);
  void pose(float share);
  void finish();

  Engine& engine_;
  Group& layer_;
  Slot current_;
  std::optional<Request> request_;
  std::optional<Change> change_;
};

}  // namespace zubbly
