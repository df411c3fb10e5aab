// The game in a window on the desktop.
#include <fmt/core.h>

#include <random>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/game.h"
#include "platform/desktop/curl_web.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/keyring.h"
#include "platform/desktop/open_address.h"
#include "platform/desktop/openal_device.h"
#include "platform/desktop/window.h"

namespace zubbly {
namespace {

using Clock = FramePacer::Clock;

class MainLoop {
 public:
  MainLoop(Window& window, Engine& engine) : window_(window), engine_(engine) {}

  void run() {
    while (running_) {
      handleEvents();
      if (running_ && !suspended_) advance();
    }
    engine_.sendSystemEvent(SystemEvent::Exit);
  }

 private:
  static constexpr std::chrono::milliseconds suspendedWait{500};

  void handleEvents() {
    auto wait = suspended_ ? suspendedWait : pacer_.untilNextStep(Clock::now());
    while (const auto event = window_.nextEvent(std::exchange(wait, {}))) handle(*event);
  }

  void handle(const WindowEvent& event) {
    using enum WindowEvent::Kind;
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
      case Minimised: suspended_ = true; return engine_.sendSystemEvent(SystemEvent::Suspend);
      case Restored:
        suspended_ = false;
        pacer_ = FramePacer(Clock::now());
        return engine_.sendSystemEvent(SystemEvent::Resume);
      case Closed: running_ = false; return;
    }
  }

  void advance() {
    const int steps = pacer_.takeDueSteps(Clock::now());
    if (steps == 0) return;
    for (int i = 0; i < steps; ++i) engine_.step();
    engine_.draw(frame_);
    window_.show(frame_);
  }

  Window& window_;
  Engine& engine_;
  FramePacer pacer_{Clock::now()};
  DrawList frame_;
  bool running_ = true;
  bool suspended_ = false;
};

void play(DeviceInfo device, const std::string& documents) {
  StandardErrorConsole console;
  const Size screen{static_cast<float>(device.pixelWidth), static_cast<float>(device.pixelHeight)};
  Window window(console, "Zubbly", screen);
  // A HiDPI window has twice the pixels asked for, and deserves the pictures to match.
  if (window.pixelSize().width >= 2 * screen.width) {
    device.pixelWidth *= 2;
    device.pixelHeight *= 2;
  }
  const Folders folders = desktopFolders(documents);
  window.setIcon(folders.resources / "images/icon.png");

  SystemClock clock;
  Journal journal;
  OpenAlDevice audio(console);
  const auto web = makeCurlWeb();
  const auto keyring = makeKeyring(weakly_canonical(folders.documents));
  Game game({device, folders, console, clock, window.graphics(), journal}, std::random_device()(),
            {.audio = &audio,
             .web = web.get(),
             .credentials = keyring.get(),
             .openAddress = std::bind_front(openInDesktop, std::ref(console))});
  game.start();
  MainLoop(window, game.engine).run();
}

}  // namespace
}  // namespace zubbly

int main(int argc, char** argv) {
  zubbly::DeviceInfo device;
  std::string documents;
  CLI::App app("Zubbly: drag a path over aliens of one colour and munch them.", "zubbly");
  zubbly::addDeviceOptions(app, device, documents);
  app.set_version_flag("--version", "Zubbly " ZUBBLY_VERSION);
  CLI11_PARSE(app, argc, argv);

  try {
    zubbly::play(device, documents);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zubbly: {}\n", error.what());
    return 1;
  }
}
