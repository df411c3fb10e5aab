// The pretend network between the game and one sandbox service, which can be made to misbehave.
#pragma once

#include <vector>

#include "engine/scope.h"

namespace zubbly {

class Connection {
 public:
  static constexpr Millis latency = 100;

  explicit Connection(Engine& engine) : scope_(engine) {}

  // While set, the service answers every request with its error.
  bool failing = false;

  void deliver(Action answer);

  // Holds every answer back from now on.
  void stall() { stalled_ = true; }
  // Each ends the stall and delivers what was held, at once.
  void release();
  void releaseInReverse();

 private:
  bool stalled_ = false;
  std::vector<Action> held_;
  Scope scope_;
};

}  // namespace zubbly
