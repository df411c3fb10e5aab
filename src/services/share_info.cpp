/*
 * Posts a score by one of two routes. Where the system's share sheet can be used, the sheet takes
 * over and nothing is reported back. Otherwise the game posts through its own client for the
 * network, and the outcome ends in `announce`, which shows an alert and then calls the caller's
 * handler.
 */
#include "services/share_info.h"

#include <charconv>

#include "engine/engine.h"
#include "platform/json_members.h"
#include "platform/microblog.h"
#include "platform/platform.h"
#include "platform/social_network.h"

namespace zubbly {
namespace {

constexpr int firstVersionWithShareSheets = 6;

// Parsing stops at the first character that is not a digit, so "12.4.1" gives 12. Text that does
// not begin with a number leaves 0, which is below the required version and rules the share sheet
// out.
int majorVersion(const std::string& version) {
  int major = 0;
  std::from_chars(version.data(), version.data() + version.size(), major);
  return major;
}

// The client has one listener, so a login's friends list or profile may come late and land here.
bool answersAnotherRequest(const nlohmann::json& reply) {
  return reply.contains("data") || reply.contains("name") || reply.contains("first_name");
}

}  // namespace

ShareInfo::ShareInfo(Engine& engine, const Platform& platform, PlatformName platformName)
    : engine_(engine),
      platform_(platform),
      platformName_(platformName),
      banner_(engine.host().folders.documents / "FBbanner.jpg"),
      link_(platform.settings.iTunesLink()),
      scope_(engine) {
  const Settings& settings = platform.settings;
  platform.microblog.init({settings.twitterKey, settings.twitterSecret, settings.twitterCallback});
}

void ShareInfo::facebookShare(const std::string& message, DoneHandler onDone) {
  if (usesShareSheet(ShareService::Facebook)) {
    return platform_.sheets.showShareSheet(
        {.service = ShareService::Facebook, .image = banner_, .link = link_});
  }
  // Message and handler are captured by value, because the events arrive after `facebookShare` has
  // returned.
  const auto listener = [this, message, onDone](const SocialEvent& event) {
    onFacebookEvent(event, message, onDone);
  };
  platform_.socialNetwork.login({"publish_actions"}, scope_.guard(listener));
}

void ShareInfo::twitterShare(const std::string& message, DoneHandler onDone) {
  if (usesShareSheet(ShareService::Twitter)) {
    return platform_.sheets.showShareSheet(
        {.service = ShareService::Twitter, .message = message, .image = banner_, .link = link_});
  }
  onTwitterDone_ = std::move(onDone);
  const auto onOutcome = [this](PostOutcome outcome) {
    // Passes a copy, because the handler may start another share. That would replace
    // `onTwitterDone_` while the function stored in it was still running.
    announce(outcome == PostOutcome::Success, "Twitter", DoneHandler(onTwitterDone_));
  };
  platform_.microblog.post(message + " " + link_, banner_, scope_.guard(onOutcome));
}

bool ShareInfo::usesShareSheet(ShareService service) const {
  return platformName_ == PlatformName::iOS && platform_.sheets.canShowShareSheet(service) &&
         majorVersion(engine_.host().device.platformVersion) >= firstVersionWithShareSheets;
}

// Called once for the login and again for the reply to the post, as both go to the same listener.
// The login event sends the picture; the request event that follows carries the answer.
void ShareInfo::onFacebookEvent(const SocialEvent& event, const std::string& message,
                                const DoneHandler& onDone) {
  if (event.isError) return announce(false, "Facebook", onDone);
  if (event.isLogin()) {
    platform_.socialNetwork.post(
        {.path = "me/photos", .fields = {{"message", message}, {"url", link_}}, .source = banner_});
  } else if (event.type == SocialEvent::Type::Request) {
    const auto reply = decodeJson(event.response);
    if (reply.contains("error") || answersAnotherRequest(reply)) return;
    // `contains` answers false for a null value, so a null reply passes the check above and is
    // announced here as a failure.
    announce(!reply.is_null(), "Facebook", onDone);
  }
}

void ShareInfo::announce(bool ok, const std::string& serviceName, const DoneHandler& onDone) {
  engine_.alerts().show(
      {.title = "Share Score",
       .message = ok ? "You successfully posted your score on " + serviceName + "!"
                     : "We're sorry, but something went wrong... please try again soon."});
  // The handler is optional, and calling an empty `std::function` would throw.
  if (onDone) onDone(ok);
}

}  // namespace zubbly
