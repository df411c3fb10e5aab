// One running instance of the engine: the stage, the clock, input and resources.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/alerts.h"
#include "engine/group.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "engine/signal.h"
#include "platform/host.h"

namespace zubbly {

struct DrawList;

struct EngineConfig {
  std::uint64_t seed = 1;
  std::string systemFont;  // the font file of alerts, among the resources
};

class Engine {
 public:
  Engine(Host host, const EngineConfig& config);
  ~Engine();

  Colour background = Colour::white();
  // After the frame's timers and tweens.
  Signal<void()> onFrame;
  Signal<void(SystemEvent)> onSystemEvent;
  // The window has another size. The picture is scaled to fit, so no layout needs to follow.
  Signal<void()> onResize;

  const Host& host() const { return host_; }
  const Screen& screen() const { return screen_; }
  Resources& resources() { return resources_; }
  Scheduler& scheduler() { return scheduler_; }
  Input& input() { return input_; }
  SceneManager& scenes() { return scenes_; }
  Alerts& alerts() { return alerts_; }

  // Game time since the start.
  Millis now() const { return scheduler_.now(); }
  // Two streams, so that a change of decoration never changes a game.
  Random& rulesRandom() { return rulesRandom_; }
  Random& cosmeticRandom() { return cosmeticRandom_; }

  const Group& stage() const { return stage_; }
  // Above every scene; what lies here outlives a scene change.
  Group& overlayLayer() { return overlayLayer_; }
  // Above the game altogether: the dialogs of the platform's services. Only alerts lie higher.
  Group& systemLayer() { return systemLayer_; }

  // Advances the game by one frame.
  void step();
  void draw(DrawList& list) const;
  // Answers whether the key was consumed.
  bool pressBackKey();
  void sendSystemEvent(SystemEvent event);
  void forceResizeEvent() { onResize.emit(); }

  // Removed objects wait here until flush(), which runs when no event is being handled.
  void destroyLater(std::unique_ptr<DisplayObject> object);
  void flush();
  // Destroys all display objects, which must go before the services that they refer to.
  void clearStage();

 private:
  Host host_;
  Screen screen_;
  Resources resources_;
  Scheduler scheduler_;
  Random rulesRandom_;
  Random cosmeticRandom_;
  std::vector<std::unique_ptr<DisplayObject>> removed_;
  Group stage_{*this};
  Group& sceneLayer_ = stage_.add<Group>();
  Group& overlayLayer_ = stage_.add<Group>();
  Group& systemLayer_ = stage_.add<Group>();
  Group& alertLayer_ = stage_.add<Group>();
  Input input_{stage_};
  SceneManager scenes_{*this, sceneLayer_};
  Alerts alerts_;
};

}  // namespace zubbly
