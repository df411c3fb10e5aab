// Keeps the schedule of notifications from run to run, and delivers those that fall due.
#pragma once

#include <filesystem>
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
  // One that fell due while the game was closed counts as having called the player back.
  bool launchedTheGame() const override { return launchedTheGame_; }

  // Soonest first.
  const std::vector<Notification>& pending() const { return pending_; }

 private:
  void load();
  void save() const;
  // Answers whether there was any.
  bool deliverDue();

  const Host& host_;
  SystemUi& systemUi_;
  std::filesystem::path file_;
  bool launchedTheGame_ = false;
  std::vector<Notification> pending_;
  Listener listener_;
  Scope scope_;
};

}  // namespace zubbly
