/*
 * Makes sure at construction that the settings hold a token for each event listed by eventsSent(),
 * then hands out those tokens and logs events by token to the console and the journal.
 */
#include "services/attribution.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "platform/host.h"
#include "platform/settings.h"
#include "services/coin_packs.h"
#include "services/tracking.h"

namespace zubbly {
namespace {

std::vector<std::string> eventsSent(const Settings& settings) {
  using namespace tracked;
  // An event newly sent by the game belongs in this list too; otherwise its missing token shows
  // only when token() is called.
  std::vector<std::string> events{tutorialStart, energyEmpty, facebookPost,   twitterPost,
                                  connectStart,  connectFail, connectSuccess, invite,
                                  rateSuccess,   rateFail,    heartsBought,   paymentOpen};
  events.insert(events.end(), tutorialFunnelStarts.begin(), tutorialFunnelStarts.end());
  events.insert(events.end(), tutorialFunnelEnds.begin(), tutorialFunnelEnds.end());
  // Each coin pack adds three events: start, success and fail.
  for (const CoinPack& pack : makeCoinPacks(settings.packageId)) {
    events.insert(events.end(),
                  {pack.analytics.start, pack.analytics.success, pack.analytics.fail});
  }
  return events;
}

}  // namespace

Attribution::Attribution(const Host& host, const Settings& settings)
    : host_(host), settings_(settings) {
  for (const std::string& event : eventsSent(settings)) {
    if (settings.attributionTokens.contains(event)) continue;
    throw std::runtime_error(fmt::format(
        "the settings of this build have no attribution token for the event \"{}\"", event));
  }
}

const std::string& Attribution::token(const std::string& event) const {
  // at() throws for a name without a token, which the constructor has ruled out for the listed
  // events. The reference points into the settings, which must outlive its use.
  return settings_.attributionTokens.at(event);
}

void Attribution::logEvent(const std::string& token) {
  host_.console.print("--Android temp adjust log");
  host_.journal.record("attribution", token);
}

}  // namespace zubbly
