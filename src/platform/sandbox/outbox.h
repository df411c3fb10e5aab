// Where posts and invitations go instead of into the world: a list in the documents folder.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scope.h"

namespace zubbly {

class Outbox {
 public:
  explicit Outbox(Engine& engine);

  // Answers whether the item was stored.
  bool add(const nlohmann::json& item);
  nlohmann::json items() const;

  // Shows the player what would be sent, and that it is only a stand-in.
  void confirm(const std::string& title, const std::string& preview, const std::string& verb,
               std::function<void(bool confirmed)> onAnswer);
  // The same, and adds the item if the player agrees.
  void offer(const std::string& title, const std::string& preview, const std::string& verb,
             const nlohmann::json& item);

 private:
  Engine& engine_;
  std::filesystem::path file_;
  Scope scope_;
};

}  // namespace zubbly
