// The backend service that keeps each player's public record: name, picture and scores.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

namespace zubbly {

struct BackendReply {
  std::optional<std::string> error;  // why no response came
  std::string response;              // JSON text with "code", "status" and "data"
};

class Backend {
 public:
  using ReplyHandler = std::function<void(const BackendReply&)>;

  virtual ~Backend() = default;

  // Answers once, in a later frame. The ticket is empty for a call made without a session.
  virtual void call(const std::string& operation, const nlohmann::json& request,
                    const std::string& sessionTicket, ReplyHandler onReply) = 0;
};

}  // namespace zubbly
