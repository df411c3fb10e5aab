// The stored login: its secrets in the protected credential storage, the rest in "authdata".
#pragma once

#include <optional>
#include <string>

namespace zubbly {

class Credentials;
class SaveFiles;

struct AuthData {
  std::string fb_image_url;
  std::string fb_token;
  std::string token;
  std::string userId;
};

class AuthStore {
 public:
  AuthStore(SaveFiles& files, Credentials& credentials)
      : files_(files), credentials_(credentials) {}

  // Nothing unless a session is stored.
  std::optional<AuthData> load();
  void save(const AuthData& data);

  // The address of the player's own picture; empty before the first login.
  std::string playerPicture() const;

 private:
  SaveFiles& files_;
  Credentials& credentials_;
};

}  // namespace zubbly
