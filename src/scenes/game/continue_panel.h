// What follows a failed attempt: the offer of more moves or time for coins.
#pragma once

#include "engine/scheduler.h"

namespace zubbly {

class Group;
struct SceneContext;

inline constexpr int continueCost = 60;

struct ContinueOffer {
  bool timedLevel = false;
  int playsToWin = 0;
  Action onContinue;  // it has been paid for
  Action onDecline;
};

// Counts the failure. The third ever brings a gift of coins before the panel.
void offerContinue(Group& layer, SceneContext& context, ContinueOffer offer);

}  // namespace zubbly
