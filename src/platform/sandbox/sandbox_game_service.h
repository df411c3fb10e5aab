// A game service for one player, kept in a file of the documents folder.
#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "engine/scope.h"
#include "platform/game_service.h"
#include "platform/sandbox/game_service_screens.h"

namespace zubbly {

class Engine;
struct Host;
struct Settings;

class SandboxGameService final : public GameService {
 public:
  SandboxGameService(Engine& engine, const Settings& settings);

  void init(GameNetwork network, Done onDone) override;
  void signIn(bool userInitiated) override;
  bool isConnected() const override { return connected_ && reachable; }
  void setHighScore(const std::string& leaderboard, std::int64_t score, Done onDone) override;
  void unlockAchievement(const UnlockRequest& request,
                         std::function<void(const UnlockAnswer&)> onAnswer) override;
  void showLeaderboards(TimeScope timeScope) override;
  void showAchievements() override;

  // While this is false every request fails, as it would without a network.
  bool reachable = true;

 private:
  void load();
  bool save();
  bool keepScore(const std::string& leaderboard, std::int64_t score);
  bool keepUnlock(const UnlockRequest& request);

  const Host& host_;
  const Settings& settings_;
  std::filesystem::path file_;
  bool connected_ = false;
  // Both go by the iOS identifier, so one documents folder serves either platform.
  std::map<std::string, std::int64_t> scores_;
  std::set<std::string> unlocked_;
  GameServiceScreens screens_;
  Scope scope_;
};

}  // namespace zubbly
