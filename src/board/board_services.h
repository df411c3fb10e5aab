// The app's services that a board uses.
#pragma once

namespace zubbly {

class Achievements;
class Audio;
class Database;
class Player;
class PowerupStock;
class SaveFiles;

struct BoardServices {
  Audio& audio;
  Achievements& achievements;
  Player& player;  // Its current world and level are the ones being played.
  PowerupStock& powerups;
  Database& database;
  SaveFiles& files;
};

}  // namespace zubbly
