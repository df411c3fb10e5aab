// How a scene opens a store, and what it hears back.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/analytics.h"
#include "ui/button.h"

namespace zubbly {

enum class StoreEvent {
  SlidIn,
  SlidOut,
  // The player is short of coins and wants some: open the coin store, then hide the lives store.
  OpenCoins,
};

// A store that is left on the overlay layer may outlive its scene: guard the callbacks then.
struct StoreOptions {
  float y = 0;  // where the panel comes to rest
  std::function<void(StoreEvent)> onComplete;
  // The close button does nothing else. The lives store closes itself and ignores these three.
  Action closeFunction;
  std::string closeId;
  Release closeRelease = Release::Inside;
  std::optional<int> world;
  std::optional<int> levelReached;

  // Where the player was, for the store's analytics events.
  EventParameters attributes() const {
    const auto orGeneric = [](std::optional<int> number) {
      return number ? EventValue(*number) : EventValue("generic");
    };
    return {{"world", orGeneric(world)}, {"level", orGeneric(levelReached)}};
  }
};

}  // namespace zubbly
