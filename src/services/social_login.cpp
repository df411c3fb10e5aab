/*
 * Connects the player's social account and trades its token for a backend session. `connect` leads
 * through the login event to two graph requests; the reply holding the profile opens the session,
 * and the one holding friends goes to the scores. `refreshBackendSession` opens a session again
 * from the stored login, with a listener of its own and no result handler. Both paths meet in
 * `openSession`, the one place that stores a new session.
 */
#include "services/social_login.h"

#include "engine/engine.h"
#include "platform/json_members.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/social_network.h"
#include "platform/system_ui.h"
#include "save/database.h"
#include "services/backend_scores.h"
#include "services/backend_session.h"
#include "services/player.h"

namespace zubbly {
namespace {

using nlohmann::json;

constexpr int connectBonus = 100;
constexpr Millis simulatorFailureDelay = 2000;

}  // namespace

SocialLogin::SocialLogin(Engine& engine, const Platform& platform, BackendSession& playfab,
                         BackendScores& scores, AuthStore& authData, Player& player,
                         Database& database, Tracking tracking)
    : engine_(engine),
      platform_(platform),
      network_(platform.socialNetwork),
      playfab_(playfab),
      scores_(scores),
      authData_(authData),
      player_(player),
      database_(database),
      tracking_(tracking),
      scope_(engine) {
  network_.publishInstall();
  // A login stored by an earlier run fills in the session token, without which
  // `refreshBackendSession` returns at once.
  if (const auto stored = authData_.load()) {
    playfab_.sessionToken = stored->token;
    playfab_.userId = stored->userId;
  }
}

void SocialLogin::connect(ResultHandler onResult) {
  onResult_ = std::move(onResult);
  if (engine_.host().device.simulator) {
    // In the simulator no login is attempted; the caller is told of a failure after two seconds.
    scope_.after(simulatorFailureDelay, [this] { onResult_(false); });
    return;
  }
  network_.login({"publish_actions", "email", "user_friends"},
                 scope_.guard([this](const SocialEvent& event) { onSocialEvent(event); }));
  tracking_.track(tracked::connectStart);
}

void SocialLogin::onSocialEvent(const SocialEvent& event) {
  if (event.type == SocialEvent::Type::Request) {
    // A failed request is passed on as null, so `onGraphReply` handles it like a reply that
    // reports an error.
    return onGraphReply(event.isError ? json() : decodeJson(event.response));
  }
  // Of the events that are not request replies, only a login goes further.
  if (!event.isLogin()) return onResult_(false);

  socialToken_ = event.token;
  if (socialToken_.empty()) {
    onResult_(false);
    tracking_.track(tracked::connectFail);
    return;
  }
  network_.request("me");
  network_.request("me/friends");
}

// The replies to "me" and "me/friends" come in either order and are known only by what they hold.
void SocialLogin::onGraphReply(const json& reply) {
  if (reply.is_null() || reply.contains("error")) return onResult_(false);
  // The friends list does not finish the connection: only the profile reply goes on to the backend
  // login and its result.
  if (reply.contains("data")) return scores_.setFriends(reply["data"]);

  const auto id = asText(member(reply, "id"));
  if (!id) return;
  const auto picture = profilePictureAddress(platform_.settings.graphHost, *id);
  const auto fullName = asText(member(reply, "name")).value_or(unknownName);
  // The name falls back in steps: first name, then full name, then `unknownName`.
  loginBackendWithSocialToken({.fb_image_url = picture, .fb_token = socialToken_},
                              asText(member(reply, "first_name")).value_or(fullName));
}

void SocialLogin::loginBackendWithSocialToken(const AuthData& login, const std::string& name) {
  // The handler is copied into the callback, so a later `connect` that replaces `onResult_` does
  // not redirect this answer.
  openSession(login, [this, name, picture = login.fb_image_url, onResult = onResult_](bool opened) {
    if (opened) {
      // These calls wait for `opened`, because `openSession` sets the session token and user id
      // just before it reports success.
      playfab_.updateUserData({{"name", name}, {"imageUrl", picture}});
      scores_.getUserScores();
      scores_.getFriendsScores();
      payConnectBonus();
      tracking_.track(tracked::connectSuccess);
    }
    onResult(opened);
  });
}

// Trades the social token for a session, which is stored with the rest of `login`.
void SocialLogin::openSession(const AuthData& login, std::function<void(bool opened)> onAnswer) {
  // The init capture makes a copy that can be changed; a plain capture of the const reference
  // would stay const even in a mutable lambda.
  const auto takeReply = [this, login = login, onAnswer](const json& data) mutable {
    login.token = asText(member(data, "SessionTicket")).value_or("");
    login.userId = asText(member(data, "PlayFabId")).value_or("");
    // Checked before anything is stored, so an answer lacking either value leaves the current
    // session and the saved login untouched.
    if (login.token.empty() || login.userId.empty()) return onAnswer(false);
    playfab_.sessionToken = login.token;
    playfab_.userId = login.userId;
    authData_.save(login);
    onAnswer(true);
  };
  playfab_.call(
      "LoginWithFacebook",
      {{"TitleId", playfab_.titleID}, {"AccessToken", login.fb_token}, {"CreateAccount", true}},
      scope_.guard(takeReply));
}

void SocialLogin::payConnectBonus() {
  ExtraInfo gifts = database_.loadExtraInfo();
  if (gifts.fbConnect) return;
  // The flag is saved before the coins are added, so a run that ends in between loses the 100
  // coins and cannot pay them twice.
  gifts.fbConnect = true;
  database_.saveExtraInfo(gifts);
  player_.addCoins(connectBonus);
}

void SocialLogin::refreshBackendSession() {
  // With no stored login and no connection made in this run, there is nothing to renew.
  if (!playfab_.sessionToken) return;
  openSession(authData_.load().value_or(AuthData{}), [this](bool opened) {
    if (!opened) return expireSession();
    scores_.getUserScores();
    if (engine_.host().device.simulator) return;
    // Takes the events away from the listener that `connect` set, so a renewal's friends list does
    // not go through `onGraphReply`, which could call an old result handler.
    network_.setListener(scope_.guard([this](const SocialEvent& event) { onRenewalEvent(event); }));
    network_.request("me/friends");
  });
}

void SocialLogin::onRenewalEvent(const SocialEvent& event) {
  // A login event during a renewal asks for the friends again. Failures on this path end silently,
  // as no caller is waiting.
  if (event.isLogin() && !event.token.empty()) return network_.request("me/friends");
  if (event.type != SocialEvent::Type::Request || event.isError) return;

  const json reply = decodeJson(event.response);
  if (!reply.contains("data")) return;
  scores_.setFriends(reply["data"]);
  scores_.getFriendsScores();
}

// The stored login stays, so the next start tries again.
void SocialLogin::expireSession() {
  if (!playfab_.sessionToken) return;  // an overlapping renewal has already asked
  // From here `refreshBackendSession` does nothing until `connect` opens a new session or the game
  // is started again.
  playfab_.sessionToken.reset();
  playfab_.userId.reset();

  // The numbers are positions in `buttons` below, so they must change together with its order. The
  // back key counts as "No".
  constexpr int yes = 0;
  constexpr int no = 1;
  const auto onChoice = [this](int button) {
    if (button != yes) return;
    platform_.systemUi.setImmersive();
    // Only announces the wish; starting the login is left to whoever listens.
    onLoginWanted.emit();
  };
  engine_.alerts().show(
      {.title = "Facebook",
       .message = "Your Facebook session has expired, would you like to log back in now?",
       .buttons = {"Yes", "No"},
       .onChoice = scope_.guard(onChoice),
       .backKeyButton = no});
}

void SocialLogin::doFacebookInvite() {
  network_.showRequestsDialog({.title = "Zubbly!", .message = "Think you can beat my scores?"});
  // Counts the dialogs requested, whether or not an invitation is sent, as nothing here waits for
  // the player's choice.
  tracking_.track(tracked::invite);
}

}  // namespace zubbly
