/*
 * Holds the pending notifications in memory, soonest first, and in a JSON file between runs.
 * Construction reads that file, delivers whatever has fallen due since, and then sets up a
 * repeating check for the rest. Delivery prints and journals the text, sets the badge and calls
 * the listener if one is installed.
 */
#include "platform/sandbox/sandbox_notifications.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/json_file.h"
#include "platform/json_members.h"
#include "platform/system_ui.h"

namespace zubbly {
namespace {

constexpr Millis checkInterval = 1000;
constexpr int highestBadge = 99;

}  // namespace

SandboxNotifications::SandboxNotifications(Engine& engine, SystemUi& systemUi)
    : host_(engine.host()),
      systemUi_(systemUi),
      file_(host_.folders.documents / "sandboxNotifications.json"),
      scope_(engine) {
  load();
  // Needs the list that load has just filled. No listener can be installed this early, so what is
  // delivered here reaches only the console, the journal and the badge; the flag keeps the fact
  // for later.
  launchedTheGame_ = deliverDue();
  engine.onSystemEvent.listen(scope_, [this](SystemEvent event) {
    if (event == SystemEvent::Suspend || event == SystemEvent::Exit) save();
  });
  scope_.every(checkInterval, [this] { deliverDue(); });
}

void SandboxNotifications::schedule(const Notification& notification) {
  // upper_bound keeps the list sorted and puts a newcomer behind those of equal time: with 10, 20,
  // 20 pending, another 20 goes last.
  pending_.insert(std::ranges::upper_bound(pending_, notification.time, {}, &Notification::time),
                  notification);
  host_.journal.record("notification", notification.text);
}

// The file goes once it is read, so that a run that is killed leaves no stale schedule behind.
void SandboxNotifications::load() {
  const auto saved = loadJsonFile(file_, JsonShape::List, host_.console);
  for (const auto& entry : asList(saved)) {
    const auto& time = member(entry, "time");
    const auto text = asText(member(entry, "text"));
    const auto badge = asWholeNumber(member(entry, "badge"), 0, highestBadge);
    // Malformed entries are dropped. The rest are appended unsorted, relying on save having
    // written them soonest first.
    if (time.is_number_integer() && text && badge) pending_.push_back({time, *text, *badge});
  }
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

void SandboxNotifications::save() const {
  auto saved = nlohmann::json::array();
  for (const auto& [time, text, badge] : pending_) {
    saved.push_back({{"time", time}, {"text", text}, {"badge", badge}});
  }
  saveFile(file_, encodeJson(saved), host_.console);
}

bool SandboxNotifications::deliverDue() {
  bool any = false;
  while (!pending_.empty() && pending_.front().time <= host_.clock.now()) {
    // Copied and erased before the listener runs, as the listener may itself schedule or cancel
    // and so change the list.
    const Notification due = pending_.front();
    pending_.erase(pending_.begin());
    std::string line = "notification: " + due.text;
    std::ranges::replace(line, '\n', ' ');
    host_.console.print(line);
    host_.journal.record("notificationDelivered", due.text);
    systemUi_.setBadge(due.badge);
    if (listener_) listener_(due);
    any = true;
  }
  return any;
}

}  // namespace zubbly
