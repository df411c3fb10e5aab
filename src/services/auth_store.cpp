#include "services/auth_store.h"

#include "platform/credentials.h"
#include "platform/json_members.h"
#include "save/save_files.h"

namespace zubbly {

// The file is asked first, so a player who never logs in is never asked to unlock a keyring.
std::optional<AuthData> AuthStore::load() {
  const auto userId = asText(member(files_.loadFromFile("authdata"), "userId"));
  if (!userId) return std::nullopt;
  const auto token = credentials_.get("token");
  if (!token) return std::nullopt;
  return AuthData{.fb_image_url = playerPicture(),
                  .fb_token = credentials_.get("fb_token").value_or(""),
                  .token = *token,
                  .userId = *userId};
}

void AuthStore::save(const AuthData& data) {
  credentials_.set("fb_token", data.fb_token);
  credentials_.set("token", data.token);
  files_.saveToFile({{"fb_image_url", data.fb_image_url}, {"userId", data.userId}}, "authdata");
}

std::string AuthStore::playerPicture() const {
  return asText(member(files_.loadFromFile("authdata"), "fb_image_url")).value_or("");
}

}  // namespace zubbly
