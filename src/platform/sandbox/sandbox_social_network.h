// A social network of one test account and its friends.
#pragma once

#include <optional>

#include "platform/sandbox/connection.h"
#include "platform/sandbox/outbox.h"
#include "platform/social_network.h"

namespace zubbly {

class SandboxSocialNetwork final : public SocialNetwork {
 public:
  SandboxSocialNetwork(Engine& engine, Outbox& outbox)
      : connection(engine), engine_(engine), outbox_(outbox) {}

  void publishInstall() override;
  void setListener(Listener listener) override { listener_ = std::move(listener); }
  void login(const std::vector<std::string>& permissions, Listener listener) override;
  void request(const std::string& path) override;
  void post(const GraphPost& post) override;
  void showRequestsDialog(const FriendRequest& request) override;

  // Sends the listener an event of any making.
  void emit(const SocialEvent& event);

  Connection connection;

 private:
  // No response is an error.
  void answer(const std::optional<nlohmann::json>& response);

  Engine& engine_;
  Outbox& outbox_;
  Listener listener_;
};

}  // namespace zubbly
