// Runs the game without a window: one command a line in, one line of JSON out.
#include <iostream>

#include "app/command_line.h"
#include "driver.h"
#include "platform/desktop/desktop_host.h"
#include "platform/sandbox/scratch_folder.h"

int main(int argc, char** argv) {
  using namespace zubbly;

  SimulationOptions options{.startTime = SystemClock().now()};
  std::string documents;
  CLI::App app("Drives Zubbly by commands on standard input; see docs/architecture.md.");
  addDeviceOptions(app, options.device, documents);
  app.add_option("--seed", options.seed, "The seed of the game");
  app.add_option("--time", options.startTime, "The wall clock at the start")->type_name("SECONDS");
  CLI11_PARSE(app, argc, argv);

  try {
    // Declared before the driver, so that it is destroyed after it and the folder outlasts the
    // game that saves there. It stays empty when the options name a documents folder.
    std::optional<ScratchFolder> scratch;
    if (documents.empty()) documents = scratch.emplace().path();
    options.folders = desktopFolders(documents);
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
      // The flush of std::endl matters: a program that sends a command and waits for the answer
      // would otherwise hang on a buffered line.
      std::cout << driver.answer(line) << std::endl;
    }
    // Reached at the end of input; an exception skips it.
    driver.exit();
  } catch (const std::exception& error) {
    std::cerr << "zubbly-drive: " << error.what() << '\n';
    return 1;
  }
}
