// What the device's model name says about it.
#pragma once

#include <string_view>

#include "platform/settings.h"

namespace zubbly {

PlatformName detectPlatform(std::string_view model);
bool detectTablet(std::string_view model);

}  // namespace zubbly
