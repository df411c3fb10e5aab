// Reminders that the device shows at a set time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zubbly {

struct Notification {
  std::int64_t time = 0;  // seconds since the epoch, in UTC
  std::string text;
  int badge = 0;

  bool operator==(const Notification&) const = default;
};

class Notifications {
 public:
  using Listener = std::function<void(const Notification&)>;

  virtual ~Notifications() = default;

  virtual void schedule(const Notification& notification) = 0;
  virtual void cancelAll() = 0;
  // The listener gets each notification that falls due while the game runs.
  virtual void setListener(Listener listener) = 0;
  // Whether the player opened the game by tapping a notification.
  virtual bool launchedTheGame() const = 0;
};

}  // namespace zubbly
