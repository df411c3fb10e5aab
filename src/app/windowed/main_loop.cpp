#include "app/windowed/main_loop.h"

#include <utility>

#include "engine/engine.h"
#include "platform/desktop/window.h"

namespace zubbly {
namespace {

using Clock = FramePacer::Clock;

constexpr std::chrono::milliseconds suspendedWait{500};

}  // namespace

MainLoop::MainLoop(Window& window, Engine& engine)
    : window_(window), engine_(engine), pacer_(Clock::now(), window.refreshRate()) {}

void MainLoop::run() {
  for (handleEvents(); running_; handleEvents()) advance();
  engine_.sendSystemEvent(SystemEvent::Exit);
}

void MainLoop::handleEvents() {
  auto wait = suspended_ ? suspendedWait : pacer_.untilNextFrame(Clock::now());
  while (const auto event = window_.nextEvent(std::exchange(wait, {}))) handle(*event);
}

void MainLoop::handle(const WindowEvent& event) {
  using enum WindowEvent::Kind;
  touched_ = true;
  switch (event.kind) {
    case Press: return engine_.input().press(event.position);
    case Drag: return engine_.input().drag(event.position);
    case Release: return engine_.input().release(event.position);
    case EscapeKey:
      if (!engine_.pressBackKey()) running_ = false;
      return;
    case BKey:
      if (engine_.host().device.simulator) engine_.pressBackKey();
      return;
    case Resized: return engine_.forceResizeEvent();
    case MonitorChanged: return restartPacer();
    case Minimised: suspended_ = true; return engine_.sendSystemEvent(SystemEvent::Suspend);
    case Restored:
      suspended_ = false;
      restartPacer();
      return engine_.sendSystemEvent(SystemEvent::Resume);
    case Closed: running_ = false; return;
  }
}

void MainLoop::restartPacer() {
  pacer_ = FramePacer(Clock::now(), window_.refreshRate());
}

bool MainLoop::advance() {
  const auto now = Clock::now();
  if (suspended_ || !pacer_.isDue(now)) return false;

  const int steps = pacer_.beginFrame(now);
  const bool wasChanging = engine_.scenes().changing();
  const bool building = engine_.scenes().building();
  window_.uploadPictures();
  for (int i = 0; i < steps; ++i) engine_.step();
  // Building a scene is a frame's work. Showing the picture waits for the display, which on a busy
  // machine may be slow to answer, so it waits for the next frame: a change may set off late.
  if (building && steps > 0) return false;
  if (std::exchange(touched_, false) || steps > 0) engine_.draw(frame_);

  const bool shown = present(/*stepped=*/steps > 0);
  // The frame that ends a scene change has enough to do.
  if (!wasChanging && !engine_.scenes().changing()) window_.tidyUp();
  return shown;
}

// Between two steps of a motion a fast monitor gets the same picture again: left without one, it
// would not hold the loop to its beat.
bool MainLoop::present(bool stepped) {
  const bool changed = !window_.shows(frame_);
  if (stepped) moving_ = changed;
  if (!changed && !moving_) return false;
  window_.show(frame_);
  pacer_.frameShown();
  return true;
}

}  // namespace zubbly
