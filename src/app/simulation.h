// The real game without a window, on a virtual clock: for the driver, the tools and the tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/survey.h"
#include "platform/sandbox/virtual_host.h"

namespace zubbly {

struct SimulationOptions {
  DeviceInfo device;
  Folders folders;
  std::uint64_t seed = 1;
  std::int64_t startTime = 1'800'000'000;
  RealLayers real;
};

// Destroying it without exit() is what a kill does to the game.
class Simulation {
 public:
  Simulation(const SimulationOptions& options, Console& console, Graphics& graphics);

  void step();
  void wait(Millis time);

  // Each runs one frame; a tap runs two.
  void down(Vec2 position);
  void move(Vec2 position);
  void up(Vec2 position);
  void tap(Vec2 position);
  // Answers whether the key was consumed.
  bool back();

  // The topmost object on the screen with this id, text, frame name or image path.
  std::optional<SeenObject> find(std::string_view what) const;
  bool sees(std::string_view what) const { return find(what).has_value(); }
  std::vector<std::string> texts() const;
  // Taps its centre. Throws, listing the texts on the screen, when it is not there.
  void tapOn(std::string_view what);

  // Answers whether the condition came true within the time.
  bool waitUntil(const std::function<bool()>& condition, Millis limit = 30'000);

  void exit() { game.engine.sendSystemEvent(SystemEvent::Exit); }

  // Each goes there at once, with that world's hero.
  void jumpToMenu();
  void jumpToMap(int world);
  void jumpToLevel(int world, int level);
  // Over the scene that shows, which comes back when it is over.
  void playCutscene(int number);

  VirtualClock clock;
  Journal journal;
  Game game;

 private:
  void prepareJump();
  void enterWorld(int world);

  Millis owed_ = 0;  // what earlier waits have left over of a frame
};

}  // namespace zubbly
