// Where the player is and what they own.
#pragma once

namespace zubbly {

class Database;

// A field that is changed directly is lost at the next launch unless it is saved too.
class Player {
 public:
  // Loads the shop and orb records.
  explicit Player(Database& database);

  int currentWorld = 1;
  int currentLevel = 1;
  // The hero of the current world: 1 Zudo, 2 Vuraz, 3 Zor. Never saved.
  int chosenCharacter = 1;
  // Set while a new player is on the way through the first three levels.
  bool tutorialFunnel = false;

  int playerCoins = 0;
  int playerOrbs = 0;
  bool unlimitedHearts = false;
  bool char1Unlocked = false;  // Zor has been bought
  bool char2Unlocked = false;  // Vuraz has been bought

  // Since the game last came to the front.
  int sessionSpending = 0;
  int sessionLevels = 0;

  void loadShopInfo();
  void saveShopInfo();
  void loadOrbInfo();
  void saveOrbInfo();

  // Each of these saves at once. A price that the player cannot pay changes nothing.
  void addCoins(int coins);
  [[nodiscard]] bool spendCoins(int price);
  void addOrbs(int orbs);
  [[nodiscard]] bool spendOrbs(int price);

 private:
  Database& database_;
};

}  // namespace zubbly
