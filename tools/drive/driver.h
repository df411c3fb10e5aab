// The driver's commands.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "app/simulation.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/photographer.h"

namespace zubbly {

class Driver {
 public:
  explicit Driver(const SimulationOptions& options);

  // Carries out one command, and gives one line of JSON.
  std::string answer(const std::string& line);
  void exit() { simulation_.exit(); }

 private:
  class Words;

  nlohmann::json run(const std::string& command, Words& words);
  void upsetNetwork(Words& words);
  void shoot(const std::string& file);

  StandardErrorConsole console_;
  Photographer photographer_;
  Simulation simulation_;
};

}  // namespace zubbly
