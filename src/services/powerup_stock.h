// How many of each power-up the player holds. Every change is saved at once.
#pragma once

#include <array>

#include "save/records.h"

namespace zubbly {

class Console;
class Database;

class PowerupStock {
 public:
  PowerupStock(Database& database, Console& console);

  int powerInventory(Powerup powerup) const { return counts_[slot(powerup)]; }

  // Reads the stock from the database again.
  void getpowers();
  void addPower(Powerup powerup, int amount);
  // False, with nothing changed, when there is none to take.
  bool minusPower(Powerup powerup);

 private:
  static std::size_t slot(Powerup powerup) { return static_cast<std::size_t>(powerup) - 1; }
  void store(Powerup powerup, int count);

  Database& database_;
  Console& console_;
  std::array<int, allPowerups.size()> counts_{};
};

}  // namespace zubbly
