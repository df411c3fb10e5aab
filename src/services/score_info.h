// The game's side of the game service: signing in, world totals, unlocks and the two screens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scope.h"
#include "platform/settings.h"

namespace zubbly {

class Console;
class Engine;
class GameService;
class SaveFiles;

class ScoreInfo {
 public:
  // Starts the service at once.
  ScoreInfo(Engine& engine, GameService& service, const Settings& settings, PlatformName platform,
            SaveFiles& files);

  // Called again whenever the game comes to the front.
  void start();

  // Submits a total to the leaderboard of that world.
  void setHighScore(std::int64_t value, int world);
  void unlockAchievement(const std::string& name, std::function<void(bool ok)> onResult);

  // On Android, a player who is not connected is asked to sign in instead.
  void showLeaderboards();
  void showAchievements();

 private:
  bool onAndroid() const { return platform_ == PlatformName::Android; }
  void signInAutomatically();
  bool requireSignIn();

  GameService& service_;
  const Settings& settings_;
  PlatformName platform_;
  SaveFiles& files_;
  Console& console_;
  bool signInAsked_ = false;  // a second start can come before the flag file is written
  Scope scope_;
};

}  // namespace zubbly
