// The window in which the credits roll upward without end.
#pragma once

#include "engine/group.h"
#include "engine/text.h"

namespace zubbly {

// Its origin is the middle of the window's top edge.
class Credits : public Container {
 public:
  explicit Credits(Engine& engine);

 private:
  void scrollCredits(Millis time, Easing easing);

  Text& text_;
};

}  // namespace zubbly
