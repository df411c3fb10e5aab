// The game as a player starts it: in a window, with the desktop's sound, web and keyring.
#pragma once

#include <filesystem>
#include <memory>

#include "app/game.h"
#include "app/windowed/main_loop.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/openal_device.h"
#include "platform/desktop/window.h"

namespace zubbly {

// The members stand in start-up order.
class WindowedGame {
 public:
  // An empty `documents` means the user's own folder. Throws without a display.
  WindowedGame(const DeviceInfo& device, const std::filesystem::path& documents,
               std::uint64_t seed);

  Game& game() { return game_; }
  MainLoop& loop() { return loop_; }

 private:
  StandardErrorConsole console_;
  SystemClock clock_;
  Journal journal_;
  Window window_;
  Folders folders_;
  OpenAlDevice audio_{console_};
  std::unique_ptr<Web> web_;
  std::unique_ptr<Credentials> keyring_;
  Game game_;
  MainLoop loop_{window_, game_.engine};
};

}  // namespace zubbly
