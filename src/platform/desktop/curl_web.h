// Web requests through libcurl.
#pragma once

#include <memory>

#include "platform/web.h"

namespace zubbly {

std::unique_ptr<Web> makeCurlWeb();

}  // namespace zubbly
