// The social network's client: login, graph requests and the dialog that invites friends.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zubbly {

enum class SessionPhase { Login, LoginCancelled, LoginFailed };

struct SocialEvent {
  enum class Type { Session, Request };

  Type type = Type::Request;
  bool isError = false;
  SessionPhase phase = SessionPhase::LoginFailed;  // session events only
  std::string token;                               // session events only; a credential
  std::string response;                            // request events only; JSON text

  bool isLogin() const { return type == Type::Session && phase == SessionPhase::Login; }
};

struct GraphPost {
  std::string path;
  std::map<std::string, std::string> fields;
  std::filesystem::path source;  // the picture sent along
};

struct FriendRequest {
  std::string title;
  std::string message;
  std::string to;  // empty: the player chooses
};

inline std::string profilePictureAddress(const std::string& graphHost, std::string_view id) {
  return graphHost + "/" + std::string(id) + "/picture?type=normal";
}

// Events arrive in later frames and go to whichever listener was installed last.
class SocialNetwork {
 public:
  using Listener = std::function<void(const SocialEvent&)>;

  virtual ~SocialNetwork() = default;

  virtual void publishInstall() = 0;
  virtual void setListener(Listener listener) = 0;
  virtual void login(const std::vector<std::string>& permissions, Listener listener) = 0;
  virtual void request(const std::string& path) = 0;
  virtual void post(const GraphPost& post) = 0;
  virtual void showRequestsDialog(const FriendRequest& request) = 0;
};

}  // namespace zubbly
