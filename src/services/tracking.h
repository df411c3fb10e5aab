// Events that go to the attribution logger and to analytics alike.
#pragma once

#include <array>
#include <string>

#include "platform/analytics.h"
#include "services/attribution.h"

namespace zubbly {

// The events that go to both, besides the coin packs' own. Each needs an attribution token in the
// settings, which start-up checks.
namespace tracked {
inline constexpr const char* tutorialStart = "tutorial_start";
// The steps of a new player's way through the first levels of world 1.
inline constexpr std::array tutorialFunnelStarts{"tutorial_1_level1Start", "tutorial_3_level2Start",
                                                 "tutorial_5_level3Start"};
inline constexpr std::array tutorialFunnelEnds{"tutorial_2_level1End", "tutorial_4_level2End"};
inline constexpr const char* energyEmpty = "energy_empty";
inline constexpr const char* facebookPost = "fb_post";
inline constexpr const char* twitterPost = "tw_post";
inline constexpr const char* connectStart = "fb_connect_initiate";
inline constexpr const char* connectFail = "fb_connect_fail";
inline constexpr const char* connectSuccess = "fb_connect_success";
inline constexpr const char* invite = "fb_invite";
inline constexpr const char* rateSuccess = "app_rate_success";
inline constexpr const char* rateFail = "app_rate_fail";
inline constexpr const char* heartsBought = "hearts";  // by either purchase of the lives store
inline constexpr const char* paymentOpen = "payment_open";
}  // namespace tracked

struct Tracking {
  Attribution& adjust;
  Analytics& analytics;

  void track(const std::string& event, const EventParameters& parameters = {}) const {
    adjust.logEvent(adjust.token(event));
    analytics.logEvent(event, parameters);
  }
};

}  // namespace zubbly
