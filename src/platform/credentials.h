// Protected storage for the few secrets that the game holds on the player's behalf.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace zubbly {

class Credentials {
 public:
  virtual ~Credentials() = default;

  virtual std::optional<std::string> get(const std::string& name) = 0;
  virtual void set(const std::string& name, const std::string& secret) = 0;
};

// Credentials that last as long as the object does.
class MemoryCredentials final : public Credentials {
 public:
  std::optional<std::string> get(const std::string& name) override {
    const auto found = secrets_.find(name);
    return found == secrets_.end() ? std::nullopt : std::optional(found->second);
  }
  void set(const std::string& name, const std::string& secret) override { secrets_[name] = secret; }

 private:
  std::map<std::string, std::string> secrets_;
};

}  // namespace zubbly
