// The records that the database keeps, each with the values it has when nothing usable is stored.
#pragma once

#include <array>
#include <cstdint>

namespace zubbly {

inline constexpr int worldCount = 8;
inline constexpr int levelsPerWorld = 30;
inline constexpr int maxStars = 3;
inline constexpr int maxHearts = 5;

// The slots of the power-up stock. The numbers are stored, as row ids.
enum class Powerup { ComboPower = 1, Megamind = 2, DoublePoints = 3, Teleport = 4 };
inline constexpr std::array allPowerups{Powerup::ComboPower, Powerup::Megamind,
                                        Powerup::DoublePoints, Powerup::Teleport};

struct HeartInfo {
  int hearts = maxHearts;
  // When the running countdown began, in seconds since the epoch; 0 while the hearts are full.
  std::int64_t heartTime = 0;

  bool operator==(const HeartInfo&) const = default;
};

struct SoundInfo {
  double musicVol = 0.5;
  double soundVol = 0.5;
  double masterVol = 1;

  bool operator==(const SoundInfo&) const = default;
};

struct ShopInfo {
  int coins = 0;
  bool unlimitedHearts = false;
  bool char1Unlocked = false;
  bool char2Unlocked = false;

  bool operator==(const ShopInfo&) const = default;
};

// The one-time gifts already given.
struct ExtraInfo {
  bool coins1 = false;     // the gift for running out of hearts
  int moves1 = 0;          // failed attempts so far; the third brings a gift
  bool power1 = false;     // reserved
  bool power2 = false;     // reserved
  bool fbConnect = false;  // the bonus for the first social login

  bool operator==(const ExtraInfo&) const = default;
};

struct LevelScoreRow {
  int id = 0;          // the level number
  int score = 0;       // the best score; 0 while the level has never been won
  int stars = 0;       // the stars of that score
  int playsToWin = 0;  // attempts up to and including the first win
  int nearlyWon = 0;   // failed attempts that came close

  bool operator==(const LevelScoreRow&) const = default;
};

}  // namespace zubbly
