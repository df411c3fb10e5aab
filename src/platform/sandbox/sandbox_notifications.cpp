#include "platform/sandbox/sandbox_notifications.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/host.h"
#include "platform/system_ui.h"

namespace zubbly {
namespace {

constexpr int checkEveryMs = 1000;

}  // namespace

SandboxNotifications::SandboxNotifications(Engine& engine, SystemUi& systemUi)
    : host_(engine.host()), systemUi_(systemUi), scope_(engine) {
  scope_.every(checkEveryMs, [this] { deliverDue(); });
}

void SandboxNotifications::schedule(const Notification& notification) {
  pending_.insert(std::ranges::upper_bound(pending_, notification.time, {}, &Notification::time),
                  notification);
  host_.journal.record("notification", notification.text);
}

void SandboxNotifications::deliverDue() {
  while (!pending_.empty() && pending_.front().time <= host_.clock.now()) {
    const Notification due = pending_.front();
    pending_.erase(pending_.begin());
    std::string line = "notification: " + due.text;
    std::ranges::replace(line, '\n', ' ');
    host_.console.print(line);
    host_.journal.record("notificationDelivered", due.text);
    systemUi_.setBadge(due.badge);
    if (listener_) listener_(due);
  }
}

}  // namespace zubbly
