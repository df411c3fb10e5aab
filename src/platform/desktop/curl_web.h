// Web requests through libcurl's multi interface, on the game's own thread.
#pragma once

#include <memory>

#include "platform/web.h"

namespace zubbly {

std::unique_ptr<Web> makeCurlWeb();

}  // namespace zubbly
