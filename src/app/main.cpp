// The game in a window on the desktop.
#include <fmt/core.h>

#include <random>

#include "app/command_line.h"
#include "app/windowed/windowed_game.h"

// Reads the options, then plays one game until its loop ends. CLI11_PARSE returns from main by
// itself for --help, --version and bad options; an exception from the game becomes exit code 1.
int main(int argc, char** argv) {
  zubbly::DeviceInfo device;
  std::string documents;
  CLI::App app("Zubbly: drag a path over aliens of one colour and munch them.", "zubbly");
  zubbly::addDeviceOptions(app, device, documents);
  app.set_version_flag("--version", "Zubbly " ZUBBLY_VERSION);
  CLI11_PARSE(app, argc, argv);

  try {
    zubbly::WindowedGame(device, documents, std::random_device()()).loop().run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "zubbly: {}\n", error.what());
    return 1;
  }
}
