// Logging in to the social network and through it to the backend, and keeping that session alive.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

#include "engine/signal.h"
#include "services/auth_store.h"
#include "services/tracking.h"

namespace zubbly {

class BackendScores;
class BackendSession;
class Database;
class Player;
class SocialNetwork;
struct Platform;
struct SocialEvent;

class SocialLogin {
 public:
  // May be told more than once: a later result replaces an earlier one.
  using ResultHandler = std::function<void(bool connected)>;

  // Reports the install and takes up the session that the last run stored.
  SocialLogin(Engine& engine, const Platform& platform, BackendSession& playfab,
              BackendScores& scores, AuthStore& authData, Player& player, Database& database,
              Tracking tracking);

  // The session has expired and the player wants to log in again.
  Signal<void()> onLoginWanted;

  // The flow behind the connect panel. The first success ever pays a bonus.
  void connect(ResultHandler onResult);
  void refreshBackendSession();
  void doFacebookInvite();

 private:
  void onSocialEvent(const SocialEvent& event);
  void onGraphReply(const nlohmann::json& reply);
  void loginBackendWithSocialToken(const AuthData& login, const std::string& name);
  void openSession(const AuthData& login, std::function<void(bool opened)> onAnswer);
  void payConnectBonus();
  void onRenewalEvent(const SocialEvent& event);
  void expireSession();

  Engine& engine_;
  const Platform& platform_;
  SocialNetwork& network_;
  BackendSession& playfab_;
  BackendScores& scores_;
  AuthStore& authData_;
  Player& player_;
  Database& database_;
  Tracking tracking_;
  ResultHandler onResult_;
  std::string socialToken_;
  Scope scope_;
};

}  // namespace zubbly
