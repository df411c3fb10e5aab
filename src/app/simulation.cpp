/*
 * Drives a whole game by hand, one frame at a time. Input and jumps each change something in the
 * engine and then call step(), so their effect has had a frame to run when they return. Time moves
 * by step() alone, which makes waits exact and independent of the real clock. The jumps share
 * prepareJump(), which brings the game to rest first.
 */
#include "app/simulation.h"

#include <fmt/format.h>

#include <stdexcept>

#include "scenes/routes.h"

namespace zubbly {

Simulation::Simulation(const SimulationOptions& options, Console& console, Graphics& graphics)
    : clock(options.startTime),
      game({options.device, options.folders, console, clock, graphics, journal}, options.seed,
           options.real) {}

void Simulation::step() {
  clock.advanceFrame();
  game.engine.step();
}

void Simulation::wait(Millis time) {
  // The remainder stays in owed_: two waits of one and a half frames run one step, then two. The
  // slack forgives rounding, so a sum a hair short of a frame still counts.
  for (owed_ += time; owed_ + timeSlack >= frameTime; owed_ -= frameTime) step();
}

void Simulation::down(Vec2 position) {
  game.engine.input().press(position);
  step();
}

void Simulation::move(Vec2 position) {
  game.engine.input().drag(position);
  step();
}

void Simulation::up(Vec2 position) {
  game.engine.input().release(position);
  step();
}

void Simulation::tap(Vec2 position) {
  down(position);
  up(position);
}

bool Simulation::back() {
  const bool consumed = game.engine.pressBackKey();
  step();
  return consumed;
}

std::optional<SeenObject> Simulation::find(std::string_view what) const {
  const auto objects = survey(game.engine.stage());
  // Searched from the back, so that of several matches the last surveyed wins. A match wholly off
  // the screen is passed over and the search goes on.
  for (auto seen = objects.rbegin(); seen != objects.rend(); ++seen) {
    const auto& [image, frame, text] = seen->appearance;
    const bool named = seen->id == what || text == what || frame == what || image == what;
    if (named && !seen->bounds.intersection(game.engine.screen().area()).empty()) return *seen;
  }
  return std::nullopt;
}

std::vector<std::string> Simulation::texts() const {
  std::vector<std::string> found;
  for (const SeenObject& seen : survey(game.engine.stage())) {
    if (seen.appearance.text) found.push_back(*seen.appearance.text);
  }
  return found;
}

void Simulation::tapOn(std::string_view what) {
  const auto seen = find(what);
  if (!seen) {
    throw std::runtime_error(fmt::format("\"{}\" is not on the screen, which says: {}", what,
                                         fmt::join(texts(), " | ")));
  }
  tap(seen->bounds.centre());
}

bool Simulation::waitUntil(const std::function<bool()>& condition, Millis limit) {
  // The condition is tested before the deadline, so one that comes true on the last frame still
  // counts, and a limit of 0 tests it once without stepping.
  for (const Millis end = game.engine.now() + limit; !condition(); step()) {
    if (game.engine.now() >= end) return false;
  }
  return true;
}

void Simulation::jumpToMenu() {
  prepareJump();
  gotoMenu(game.context, {});
  step();
}

void Simulation::jumpToMap(int world) {
  enterWorld(world);
  gotoLevelSelect(game.context, {.world = world}, {});
  step();
}

void Simulation::jumpToLevel(int world, int level) {
  enterWorld(world);
  // The world has already been entered when this throws.
  if (!gotoGame(game.context, {.level = level}, {})) {
    throw std::runtime_error("that level cannot be played");
  }
  step();
}

void Simulation::playCutscene(int number) {
  prepareJump();
  game.cutscenes.init(number, false);
  step();
}

void Simulation::prepareJump() {
  game.cutscenes.stop();
  // Dropped before the loop below, where its timer could otherwise fire and start another scene
  // change.
  game.skipFirstScene();
  while (game.engine.scenes().changing()) step();
}

void Simulation::enterWorld(int world) {
  // Checked before anything is touched, so a bad number leaves the running scene as it was.
  if (world < 1 || world > worldCount) throw std::out_of_range("there is no such world");
  prepareJump();
  game.services.enterWorld(world);
}

}  // namespace zubbly
