// The keys, tokens, identifiers and addresses of this build. settings.jsonc explains each.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zubbly {

enum class PlatformName { iOS, Android };

// A key or identifier that each platform issues separately.
struct PlatformText {
  std::string iOS;
  std::string Android;

  const std::string& on(PlatformName platform) const {
    return platform == PlatformName::iOS ? iOS : Android;
  }
};

using GameServiceIds = PlatformText;

struct StudioLinks {
  std::string facebook;
  std::string twitter;
  std::string site;
  std::string mail;
};

struct Settings {
  std::string packageId;
  std::string iTunesAppId;
  std::string iTunesHost;
  StudioLinks studio;
  PlatformText publisherPage;
  PlatformText analyticsKey;
  std::string twitterKey;
  std::string twitterSecret;
  std::string twitterCallback;
  std::string graphHost;
  std::string backendTitleId;
  std::string backendAddress;
  std::map<std::string, std::string> attributionTokens;
  std::vector<GameServiceIds> useLeaderboards;  // world 1 first
  std::map<std::string, GameServiceIds> useAchievements;

  std::string iTunesLink() const { return iTunesHost + "/app/id" + iTunesAppId; }
};

// The settings that were compiled in.
const Settings& buildSettings();

}  // namespace zubbly
