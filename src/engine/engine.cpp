/*
 * Runs the game frame by frame: step() lets the scheduler, the frame listeners and the scene
 * manager work in that order, and draw() turns the stage into a DrawList. Removed objects are
 * destroyed at both ends of a step.
 */
#include "engine/engine.h"

#include "engine/canvas.h"

namespace zubbly {

Engine::Engine(Host host, const EngineConfig& config)
    : host_(std::move(host)),
      screen_(Screen::forPixels(host_.device.pixelWidth, host_.device.pixelHeight)),
      resources_(host_.folders.resources, host_.graphics, screen_),
      rulesRandom_(config.seed, 1),
      cosmeticRandom_(config.seed, 2),
      alerts_(*this, alertLayer_, config.systemFont) {}

Engine::~Engine() {
  // The alerts, scenes and input are declared after the stage and so are destroyed before it; the
  // objects must be gone by then.
  clearStage();
}

void Engine::step() {
  flush();
  scheduler_.step();
  onFrame.emit();
  scenes_.step();
  flush();
}

void Engine::draw(DrawList& list) const {
  Canvas canvas(list, screen_.size(), background);
  stage_.draw(canvas, {}, 1);
}

bool Engine::pressBackKey() {
  return alerts_.pressBackKey() || input_.pressBackKey();
}

void Engine::sendSystemEvent(SystemEvent event) {
  if (event == SystemEvent::Suspend) input_.cancelTouch();
  onSystemEvent.emit(event);
}

void Engine::destroyLater(std::unique_ptr<DisplayObject> object) {
  removed_.push_back(std::move(object));
}

// A destructor may remove further objects.
void Engine::flush() {
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Engine::clearStage() {
  for (Group* layer : {&sceneLayer_, &overlayLayer_, &systemLayer_, &alertLayer_}) {
    // This only queues the children; the flush below destroys them. The layers themselves stay,
    // since members refer to them.
    layer->removeChildren();
  }
  flush();
}

}  // namespace zubbly
