// Posts a score, with the share banner and the store link, to the social network or the microblog.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scope.h"
#include "platform/settings.h"
#include "platform/system_sheets.h"

namespace zubbly {

struct Platform;
struct SocialEvent;

class ShareInfo {
 public:
  // Not called where the system's share sheet does the posting. A share may outlast the scene that
  // began it, so pass it through Scope::guard.
  using DoneHandler = std::function<void(bool ok)>;

  ShareInfo(Engine& engine, const Platform& platform, PlatformName platformName);

  void facebookShare(const std::string& message, DoneHandler onDone = {});
  void twitterShare(const std::string& message, DoneHandler onDone = {});

 private:
  bool usesShareSheet(ShareService service) const;
  void onFacebookEvent(const SocialEvent& event, const std::string& message,
                       const DoneHandler& onDone);
  void announce(bool ok, const std::string& serviceName, const DoneHandler& onDone);

  Engine& engine_;
  const Platform& platform_;
  PlatformName platformName_;
  std::filesystem::path banner_;
  std::string link_;
  DoneHandler onTwitterDone_;  // of the latest share
  Scope scope_;
};

}  // namespace zubbly
