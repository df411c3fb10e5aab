// What the three power-up buttons do, and when.
#pragma once

#include "save/records.h"

namespace zubbly {

class Board;
class PowerTray;
class Services;
class Tutorial;

class Powerups {
 public:
  // Takes the tray's power-up buttons over.
  Powerups(Board& board, PowerTray& tray, Tutorial& tutorial, Services& services);

 private:
  bool accepts(int level) const;
  void onPowerupTouch(int level);
  bool wouldBeWasted(Powerup powerup) const;
  void takeEffect(Powerup powerup);

  Board& board_;
  PowerTray& tray_;
  Tutorial& tutorial_;
  Services& services_;
};

}  // namespace zubbly
