// The notifications that call the player back. Only one kind is pending at a time.
#pragma once

#include <cstdint>
#include <optional>

namespace zubbly {

class Notifications;
class SystemUi;

class Reminders {
 public:
  // Keeps the icon's badge clear while the game runs.
  Reminders(Notifications& notifications, SystemUi& systemUi);
  Reminders(const Reminders&) = delete;
  Reminders& operator=(const Reminders&) = delete;
  ~Reminders();

  // For three, seven and fourteen days from now.
  void setReturnNotifications(std::int64_t now);
  // Without a time, nothing is left pending.
  void setHeartsFullNotification(std::optional<std::int64_t> fullTime);
  void cancelAll();

 private:
  void clearBadge();

  Notifications& notifications_;
  SystemUi& systemUi_;
};

}  // namespace zubbly
