// Web requests through libcurl.
#pragma once

#include <memory>
#include <string>

#include "platform/web.h"

namespace zubbly {

// `authorities`: certificates in PEM that are trusted in place of the system's, for a test server.
std::unique_ptr<Web> makeCurlWeb(std::string authorities = {});

}  // namespace zubbly
