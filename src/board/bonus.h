// The MegaMunch bonus: the moves left at a win are spent on paths that draw themselves.
#pragma once

#include "board/play.h"

namespace zubbly {

class PathResolver;

class Bonus {
 public:
  Bonus(Play play, PathResolver& resolver, Group& bannerLayer)
      : play_(play), resolver_(resolver), bannerLayer_(bannerLayer) {}

  // Schedules the next bonus path. False, and the bonus is over, when no move is left.
  bool spendBonusMoves();

 private:
  void showBanner();
  void playBonusPath();

  Play play_;
  PathResolver& resolver_;
  Group& bannerLayer_;
};

}  // namespace zubbly
