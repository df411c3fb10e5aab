// The player's session on the backend, and the calls made in it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

namespace zubbly {

class Backend;

class BackendSession {
 public:
  // Is given the "data" of a good reply, and null for any other.
  using DataHandler = std::function<void(const nlohmann::json& data)>;

  BackendSession(Backend& backend, std::string titleId)
      : titleID(std::move(titleId)), backend_(backend) {}

  const std::string titleID;
  // Both are unset while the player is not logged in.
  std::optional<std::string> sessionToken;
  std::optional<std::string> userId;

  // Answers once, in a later frame.
  void call(const std::string& operation, const nlohmann::json& request, DataHandler onData = {});
  // Writes texts into the player's record, where friends can read them.
  void updateUserData(const nlohmann::json& data);

 private:
  Backend& backend_;
};

}  // namespace zubbly
