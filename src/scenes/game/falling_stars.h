// Faint stars that drift down the screen behind the won panel.
#pragma once

#include "engine/group.h"

namespace zubbly {

class FallingStars : public Group {
 public:
  explicit FallingStars(Engine& engine);

 private:
  void addStar();
};

}  // namespace zubbly
