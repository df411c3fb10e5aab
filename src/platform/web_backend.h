// The client of a backend that runs on a server.
#pragma once

#include <chrono>
#include <string>

#include "platform/backend.h"
#include "platform/web.h"

namespace zubbly {

class WebBackend final : public Backend {
 public:
  WebBackend(Web& web, std::string address,
             std::chrono::milliseconds timeout = WebRequest{}.timeout);

  void call(const std::string& operation, const nlohmann::json& request,
            const std::string& sessionTicket, ReplyHandler onReply) override;

 private:
  Web& web_;
  std::string address_;
  std::chrono::milliseconds timeout_;
};

}  // namespace zubbly
