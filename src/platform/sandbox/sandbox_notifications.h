// Keeps the schedule of notifications and delivers those that fall due while the game runs.
#pragma once

#include <vector>

#include "engine/scope.h"
#include "platform/notifications.h"

namespace zubbly {

class Engine;
class SystemUi;
struct Host;

class SandboxNotifications final : public Notifications {
 public:
  SandboxNotifications(Engine& engine, SystemUi& systemUi);

  void schedule(const Notification& notification) override;
  void cancelAll() override { pending_.clear(); }
  void setListener(Listener listener) override { listener_ = std::move(listener); }
  // Nothing is delivered while the game is closed, so nothing can open it.
  bool launchedTheGame() const override { return false; }

  // Soonest first.
  const std::vector<Notification>& pending() const { return pending_; }

 private:
  void deliverDue();

  const Host& host_;
  SystemUi& systemUi_;
  std::vector<Notification> pending_;
  Listener listener_;
  Scope scope_;
};

}  // namespace zubbly
