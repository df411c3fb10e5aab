// The backend for a build without a server: calls go to one that is embedded in the game.
#pragma once

#include <optional>

#include "platform/backend.h"
#include "platform/sandbox/backend_server.h"
#include "platform/sandbox/connection.h"

namespace zubbly {

class SandboxBackend final : public Backend {
 public:
  SandboxBackend(Engine& engine, const std::string& graphHost);

  void call(const std::string& operation, const nlohmann::json& request,
            const std::string& sessionTicket, ReplyHandler onReply) override;

  Connection connection;
  // While set, every call gets this response and the server hears nothing.
  std::optional<std::string> cannedResponse;

 private:
  Engine& engine_;
  BackendServer server_;
};

}  // namespace zubbly
