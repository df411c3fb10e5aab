/*
 * Holds the player's coins, orbs and unlocks, and writes them through to the database as they are
 * earned or spent.
 */
#include "services/player.h"

#include "save/database.h"

namespace zubbly {

Player::Player(Database& database) : database_(database) {
  loadShopInfo();
  loadOrbInfo();
}

void Player::loadShopInfo() {
  const auto info = database_.loadShopInfo();
  // Without a record the defaults from the class stay.
  if (!info) return;
  playerCoins = info->coins;
  unlimitedHearts = info->unlimitedHearts;
  char1Unlocked = info->char1Unlocked;
  char2Unlocked = info->char2Unlocked;
}

void Player::saveShopInfo() {
  // The values go by position, so they must follow the order of the record's fields.
  database_.saveShopInfo({playerCoins, unlimitedHearts, char1Unlocked, char2Unlocked});
}

void Player::loadOrbInfo() {
  playerOrbs = database_.loadOrbInfo().value_or(playerOrbs);
}

void Player::saveOrbInfo() {
  database_.saveOrbInfo(playerOrbs);
}

void Player::addCoins(int coins) {
  playerCoins += coins;
  saveShopInfo();
}

bool Player::spendCoins(int price) {
  if (playerCoins < price) return false;
  sessionSpending += price;
  // A negative amount goes through `addCoins`, which also saves; a price equal to the balance
  // leaves 0.
  addCoins(-price);
  return true;
}

void Player::addOrbs(int orbs) {
  playerOrbs += orbs;
  saveOrbInfo();
}

bool Player::spendOrbs(int price) {
  if (playerOrbs < price) return false;
  addOrbs(-price);
  return true;
}

}  // namespace zubbly
