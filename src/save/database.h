// The player's stock, settings and level results in "appInfo.db3". Every change is written at once.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "save/records.h"
#include "save/table_store.h"

namespace zubbly {

// Worlds and levels count from 1. A load gives nothing when its row is missing.
class Database {
 public:
  // On the first run this creates every table with a new player's rows.
  Database(const std::filesystem::path& documents, Console& console);

  std::optional<HeartInfo> loadHeartInfo();
  void saveHeartInfo(const HeartInfo& info);

  std::optional<SoundInfo> loadSoundInfo();
  void saveSoundInfo(const SoundInfo& info);

  std::optional<ShopInfo> loadShopInfo();
  void saveShopInfo(const ShopInfo& info);

  std::optional<int> loadOrbInfo();
  void saveOrbInfo(int orbs);

  std::optional<int> loadPowerInfo(Powerup powerup);
  void savePowerInfo(Powerup powerup, int quantity);

  ExtraInfo loadExtraInfo();
  void saveExtraInfo(const ExtraInfo& info);

  // Always thirty rows, level 1 first; a row that the table lacks reads as never played.
  std::vector<LevelScoreRow> loadWorldScores(int world);
  LevelScoreRow loadLevelScore(int world, int level);
  // Writes the row of level `row.id`.
  void saveLevelScore(int world, const LevelScoreRow& row);
  // The best score of a level; 0 when it has never been won.
  int loadSingleLevelScore(int world, int level);
  // The sum of a world's best scores.
  std::int64_t loadWorldTotal(int world);

 private:
  std::optional<SqlRow> readRow(const std::string& table, int id = 1);

  TableStore store_;
};

}  // namespace zubbly
