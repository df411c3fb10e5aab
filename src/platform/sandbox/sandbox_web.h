// A web that serves the test accounts' pictures itself and passes every other request on.
#pragma once

#include <optional>
#include <string>

#include "platform/sandbox/connection.h"
#include "platform/web.h"

namespace zubbly {

class SandboxWeb final : public Web {
 public:
  // Without `outside` no other address can be reached.
  SandboxWeb(Engine& engine, std::string graphHost, Web* outside);

  void send(WebRequest request, ReplyHandler onReply) override;
  void poll() override;

  Connection connection;
  // While set, the answer to every picture download, whatever its address.
  std::optional<std::string> servedPicture;

 private:
  std::optional<std::string> testPicture(const std::string& address) const;

  Engine& engine_;
  std::string graphHost_;
  Web* outside_;
};

}  // namespace zubbly
