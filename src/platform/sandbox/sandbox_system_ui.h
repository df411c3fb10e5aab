// A desktop has no system bars to hide and no badge to show, so this only keeps what was asked.
#pragma once

#include "platform/system_ui.h"

namespace zubbly {

class SandboxSystemUi final : public SystemUi {
 public:
  void setImmersive() override { ++immersiveRequests; }
  void setBadge(int number) override { badge = number; }

  int immersiveRequests = 0;
  int badge = 0;
};

}  // namespace zubbly
