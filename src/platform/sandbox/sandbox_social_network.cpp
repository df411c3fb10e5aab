/*
 * Plays the social network with the fixed test accounts. Logins ask the player through the outbox,
 * graph requests are answered from the account table, and posts and invitations go to the outbox.
 * Logins, requests and posts report back through emit, which hands the event to the connection for
 * delivery to the listener installed at that time.
 */
#include "platform/sandbox/sandbox_social_network.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/engine.h"
#include "platform/sandbox/test_accounts.h"

namespace zubbly {
namespace {

using nlohmann::json;

json profileOf(const TestAccount& account) {
  return {{"id", account.id}, {"first_name", account.firstName}, {"name", account.fullName()}};
}

json friendsList() {
  json friends = json::array();
  for (const TestAccount& account : testFriends) friends.push_back(profileOf(account));
  return {{"data", friends}};
}

}  // namespace

void SandboxSocialNetwork::publishInstall() {
  engine_.host().journal.record("social", "install");
}

void SandboxSocialNetwork::login(const std::vector<std::string>& permissions, Listener listener) {
  // Installed before anything is emitted, so that a failed login is also reported to the new
  // listener.
  setListener(std::move(listener));
  constexpr auto session = SocialEvent::Type::Session;
  // The phase is left at its default, LoginFailed.
  if (connection.failing) return emit({.type = session, .isError = true});

  // The permissions change only the wording of the question; the token is the same either way.
  const bool wantsFriends = std::ranges::count(permissions, "user_friends") > 0;
  const auto question = fmt::format("Log in as {} and let Zubbly {}?", testPlayer.fullName(),
                                    wantsFriends ? "see your test friends" : "post for you");
  outbox_.confirm("Facebook Test Account", question, "Log In", [this](bool confirmed) {
    if (!confirmed) return emit({.type = session, .phase = SessionPhase::LoginCancelled});
    emit({.type = session, .phase = SessionPhase::Login, .token = testPlayer.accessToken()});
  });
}

void SandboxSocialNetwork::request(const std::string& path) {
  if (path == "me") return answer(profileOf(testPlayer));
  if (path == "me/friends") return answer(friendsList());
  // Any other path is answered as an error.
  answer(std::nullopt);
}

void SandboxSocialNetwork::post(const GraphPost& post) {
  json item = post.fields;
  // update overwrites fields of the same name, so a post cannot replace service, path or image
  // with its own.
  item.update({{"service", "facebook"}, {"path", post.path}, {"image", post.source.string()}});
  // The connection is tested first, so a failing one leaves nothing in the outbox.
  if (connection.failing || !outbox_.add(item)) return answer(std::nullopt);
  // The id is the number of items the outbox now holds: with three in it, the answer is
  // {"id":"3"}.
  answer(json{{"id", std::to_string(outbox_.items().size())}});
}

void SandboxSocialNetwork::showRequestsDialog(const FriendRequest& request) {
  outbox_.offer("Invite Test Friends", request.title + "\n" + request.message, "Send",
                {{"service", "facebook"},
                 {"path", "requests"},
                 {"title", request.title},
                 {"message", request.message},
                 {"to", request.to}});
}

void SandboxSocialNetwork::emit(const SocialEvent& event) {
  // The event is captured by value since delivery may outlast the caller's object. The listener is
  // looked up only on delivery, and without one the event is dropped.
  connection.deliver([this, event] {
    // A copy, for the listener may install the next.
    if (const Listener listener = listener_) listener(event);
  });
}

void SandboxSocialNetwork::answer(const std::optional<json>& response) {
  // Both events keep the default type, Request, so login has to emit its session events itself.
  if (connection.failing || !response) return emit({.isError = true});
  emit({.response = response->dump()});
}

}  // namespace zubbly
