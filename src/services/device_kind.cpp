/*
 * Tells platform and tablet by the start of the model name, ignoring case: "iPad6,3" is iOS and a
 * tablet.
 */
#include "services/device_kind.h"

#include <algorithm>
#include <cctype>

namespace zubbly {
namespace {

bool beginsWith(std::string_view model, std::string_view lowerCase) {
  // A model shorter than the prefix compares unequal, since the lengths differ.
  return std::ranges::equal(model.substr(0, lowerCase.size()), lowerCase, {},
                            [](unsigned char letter) { return std::tolower(letter); });
}

}  // namespace

PlatformName detectPlatform(std::string_view model) {
  return beginsWith(model, "ip") ? PlatformName::iOS : PlatformName::Android;
}

bool detectTablet(std::string_view model) {
  return beginsWith(model, "ipad");
}

}  // namespace zubbly
