// The device's leaderboards and achievements, which come with screens of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zubbly {

enum class GameNetwork { GameCenter, PlayGames };

enum class TimeScope { AllTime, Week };

struct UnlockRequest {
  std::string identifier;
  int percentComplete = 100;
  bool showsCompletionBanner = true;
};

struct UnlockAnswer {
  bool accepted = false;
  std::optional<bool> isCompleted;  // not every network says
};

// Every answer arrives in a later frame.
class GameService {
 public:
  using Done = std::function<void(bool ok)>;

  virtual ~GameService() = default;

  virtual void init(GameNetwork network, Done onDone) = 0;
  // Only a sign-in that the player asked for may put a dialog in their way.
  virtual void signIn(bool userInitiated) = 0;
  virtual bool isConnected() const = 0;

  virtual void setHighScore(const std::string& leaderboard, std::int64_t score, Done onDone) = 0;
  virtual void unlockAchievement(const UnlockRequest& request,
                                 std::function<void(const UnlockAnswer&)> onAnswer) = 0;

  virtual void showLeaderboards(TimeScope timeScope) = 0;
  virtual void showAchievements() = 0;
};

}  // namespace zubbly
