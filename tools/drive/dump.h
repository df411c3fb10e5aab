// The state of a running game as JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zubbly {

class Simulation;

// Takes the events out of the simulation's journal.
nlohmann::json dump(Simulation& simulation);

}  // namespace zubbly
