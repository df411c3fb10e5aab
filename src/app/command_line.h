// The options that say which device to behave as, shared by the game and its driver.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

#include "platform/host.h"

namespace zubbly {

// Ties the device options to the caller's device and documents. The bindings and the setScreen
// lambda hold references, so both must still be alive when the app parses.
inline void addDeviceOptions(CLI::App& app, DeviceInfo& device, std::string& documents) {
  constexpr int leastPixels = 160;
  constexpr int mostPixels = 8192;
  const auto setScreen = [&device](const std::string& text) {
    int& width = device.pixelWidth;
    int& height = device.pixelHeight;
    int length = 0;
    // The %n adds nothing to the count of 2 but records where the match ended, so trailing
    // characters are refused: 640x1136 ends at 8 of 8, 640x1136px at 8 of 10. Five digits each
    // keep the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%n", &width, &height, &length) != 2 ||
        length != std::ssize(text) || width < leastPixels || width > height ||
        height > mostPixels) {
      throw CLI::ValidationError("--screen", "give an upright size in pixels, such as 640x1136");
    }
  };

  app.add_flag("--simulator", device.simulator,
               "Behave as the development simulator: start at the menu");
  app.add_option("--model", device.model,
                 "The device's model name; \"iPhone\" and \"iPad\" take the iOS routes")
      ->type_name("NAME");
  app.add_option_function<std::string>("--screen", setScreen, "The screen's size in pixels")
      ->type_name("WxH");
  app.add_option("--data", documents, "The folder of the saved game")->type_name("DIR");
}

}  // namespace zubbly
