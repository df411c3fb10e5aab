// The player's lives. A level takes one; they come back by the clock, even with the game closed.
#pragma once

#include <string>

#include "engine/millis.h"
#include "engine/scope.h"
#include "save/records.h"

namespace zubbly {

class Audio;
class Database;
class Engine;
class Player;
class Reminders;

class Hearts {
 public:
  // How often the screens that show the hearts and the countdown read them again.
  static constexpr Millis shownRefresh = 500;

  // Hands over the hearts earned since the last run and starts the one-second tick.
  Hearts(Engine& engine, Database& database, const Player& player, Audio& audio,
         Reminders& reminders);

  int numHearts() const { return info_.hearts; }
  // The time until the next heart, such as "07:05"; "00:00" when they are full.
  std::string formattedTime() const;

  // Does nothing for a player with unlimited hearts.
  void minusHeart();
  void addHeart();

 private:
  void regenerate();
  void logRegained(int heartsBefore, std::int64_t elapsed);
  void remindWhenFull();

  Engine& engine_;
  Database& database_;
  const Player& player_;
  Audio& audio_;
  Reminders& reminders_;
  HeartInfo info_;
  std::int64_t lastPass_ = 0;  // count and countdown change together, as of this time
  Scope scope_;
};

}  // namespace zubbly
