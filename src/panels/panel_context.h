// What every panel is handed.
#pragma once

#include <functional>

#include "engine/scope.h"

namespace zubbly {

class MessagePopups;
class Services;

struct PanelContext {
  Services& services;
  MessagePopups& popups;
  std::function<bool()> panelBusy;
  // For a panel that has gone: lets go of its atlas.
  Action releaseAtlas;
};

}  // namespace zubbly
