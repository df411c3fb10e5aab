/*
 * Schedules the notifications that call the player back and keeps the badge at zero. Both setters
 * cancel whatever is pending before they schedule, so the latest call decides what remains.
 */
#include "services/reminders.h"

#include "platform/notifications.h"
#include "platform/system_ui.h"

namespace zubbly {
namespace {

constexpr int day = 24 * 60 * 60;
constexpr int badge = 1;

struct ReturnNotification {
  int seconds;
  const char* message;
};

constexpr ReturnNotification returnNotifications[] = {
    {3 * day, "Aliens are attacking! Come back and save the monster world!"},
    {7 * day, "Zudo needs your help! The aliens are attacking the monster world!"},
    {14 * day, "Zudo's missing you... Come back and help him save the monster world!"},
};

}  // namespace

Reminders::Reminders(Notifications& notifications, SystemUi& systemUi)
    : notifications_(notifications), systemUi_(systemUi) {
  // The listener holds `this`, so the destructor has to replace it with an empty one.
  notifications_.setListener([this](const Notification&) { clearBadge(); });
  // A launch by way of a notification is asked about here, without relying on the listener just
  // set.
  if (notifications_.launchedTheGame()) clearBadge();
}

Reminders::~Reminders() {
  notifications_.setListener({});
}

void Reminders::setReturnNotifications(std::int64_t now) {
  clearBadge();
  cancelAll();
  for (const auto& [seconds, message] : returnNotifications) {
    // `now` must be in seconds, as the offsets are: the first message is due at `now` + 259,200.
    notifications_.schedule({now + seconds, message, badge});
  }
}

void Reminders::setHeartsFullNotification(std::optional<std::int64_t> fullTime) {
  clearBadge();
  cancelAll();
  // Cancelling has already happened, so returning here leaves nothing scheduled.
  if (!fullTime) return;
  notifications_.schedule({*fullTime, "Your hearts are full!\nCome back and play!", badge});
}

void Reminders::cancelAll() {
  notifications_.cancelAll();
}

void Reminders::clearBadge() {
  systemUi_.setBadge(0);
}

}  // namespace zubbly
