/*
 * Parses the JSON text compiled into the program, comments allowed, into one Settings object on
 * the first call of buildSettings and returns that same object afterwards.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include "settings_text.h"

namespace zubbly {

// Member names double as JSON keys, and a missing key throws instead of leaving its field empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlatformText, iOS, Android)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StudioLinks, facebook, twitter, site, mail)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings, packageId, iTunesAppId, iTunesHost, studio,
                                   publisherPage, analyticsKey, twitterKey, twitterSecret,
                                   twitterCallback, graphHost, backendTitleId, backendAddress,
                                   attributionTokens, useLeaderboards, useAchievements)

const Settings& buildSettings() {
  static const Settings settings = nlohmann::json::parse(
      settingsText, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  return settings;
}

}  // namespace zubbly
