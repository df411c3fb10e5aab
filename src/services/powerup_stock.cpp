/*
 * Keeps a count per power-up in memory and in the database, reading the database again before each
 * change so that the change builds on the stored number.
 */
#include "services/powerup_stock.h"

#include "platform/host.h"
#include "save/database.h"

namespace zubbly {

PowerupStock::PowerupStock(Database& database, Console& console)
    : database_(database), console_(console) {
  getpowers();
}

void PowerupStock::getpowers() {
  for (const Powerup powerup : allPowerups) {
    // Without a record the count in memory stays, which is 0 at the start.
    counts_[slot(powerup)] = database_.loadPowerInfo(powerup).value_or(powerInventory(powerup));
  }
}

void PowerupStock::addPower(Powerup powerup, int amount) {
  getpowers();
  store(powerup, powerInventory(powerup) + amount);
}

bool PowerupStock::minusPower(Powerup powerup) {
  getpowers();
  // Checked after the reload, so a stale count cannot decide.
  if (powerInventory(powerup) == 0) {
    console_.print("There are no powers remaining to remove");
    return false;
  }
  store(powerup, powerInventory(powerup) - 1);
  return true;
}

void PowerupStock::store(Powerup powerup, int count) {
  counts_[slot(powerup)] = count;
  database_.savePowerInfo(powerup, count);
}

}  // namespace zubbly
