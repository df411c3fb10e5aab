// Counts the player's deeds across launches and asks the game service for what they earn.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "save/records.h"

namespace zubbly {

class Console;
class Database;
class SaveFiles;
class ScoreInfo;

struct AchievementProgress {
  std::int64_t value = 0;  // the count so far; 1 for a one-time achievement that was asked for
  bool complete = false;   // the game service has confirmed the unlock
  bool trying = false;     // an unlock request is on its way

  bool operator==(const AchievementProgress&) const = default;
};

// Counting only changes memory, so it is cheap enough to do for every tile.
class Achievements {
 public:
  // Loads the saved progress.
  Achievements(ScoreInfo& scoreInfo, SaveFiles& files, Database& database, Console& console);

  void loadAchievementInfo();
  void saveAchievementsInfo();
  AchievementProgress& getAchievementProgress(const std::string& name);

  // Takes the eaten tile's frame name in lower case, such as "1", "fat" or "sheild3".
  void iterateAlienMunch(std::string_view kind);
  void iteratePuddle();
  void iteratePowerUse(Powerup powerup);
  void iterateMiniSave();
  void iteratePowerBoss();
  void iterateGhostPass();
  void iterateLevelComplete(int world, int level);
  void iterateExplosion();

  void unlockWorld(int world);
  void unlockChar(std::string_view name);
  // The length counts the hero's own cell.
  void unlockLongPath(int length);
  void checkTotalScores();

 private:
  void count(const std::string& name, int threshold);
  void checkForUnlock(const std::string& name);
  void request(const std::string& name);
  void achievementReturn(const std::string& name, bool ok);

  ScoreInfo& scoreInfo_;
  SaveFiles& files_;
  Database& database_;
  Console& console_;
  std::map<std::string, AchievementProgress> achievementsInfo_;
};

}  // namespace zubbly
