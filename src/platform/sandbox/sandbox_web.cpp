/*
 * Answers picture downloads for the test accounts from the resources folder and hands other
 * requests to the outside web, if there is one. Its own replies go through the connection, and
 * poll only drives the outside web.
 */
#include "platform/sandbox/sandbox_web.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/sandbox/test_accounts.h"
#include "platform/social_network.h"

namespace zubbly {

SandboxWeb::SandboxWeb(Engine& engine, std::string graphHost, Web* outside)
    : connection(engine), engine_(engine), graphHost_(std::move(graphHost)), outside_(outside) {}

void SandboxWeb::send(WebRequest request, ReplyHandler onReply) {
  // Pictures are what the game gets; everything else it posts.
  const bool isPicture = !request.postBody;
  // A set servedPicture takes precedence over the account pictures, but never answers a request
  // with a post body.
  const auto picture = isPicture && servedPicture ? servedPicture : testPicture(request.address);
  if (!picture && outside_) return outside_->send(std::move(request), std::move(onReply));

  WebReply reply{.error = "The address cannot be reached"};
  // A failing connection affects only replies made here, since requests for the outside web have
  // already left.
  if (picture && !connection.failing) reply = {.status = 200, .body = *picture};
  connection.deliver(std::bind(std::move(onReply), std::move(reply)));
}

void SandboxWeb::poll() {
  if (outside_) outside_->poll();
}

std::optional<std::string> SandboxWeb::testPicture(const std::string& address) const {
  std::vector<TestAccount> accounts(testFriends.begin(), testFriends.end());
  accounts.push_back(testPlayer);
  for (const TestAccount& account : accounts) {
    // Only an exact match counts: for account 1001 that is graphHost_ followed by
    // /1001/picture?type=normal, which yields images/sandbox/1001.jpg.
    if (address == profilePictureAddress(graphHost_, account.id)) {
      return readFile(engine_.host().folders.resources /
                      fmt::format("images/sandbox/{}.jpg", account.id));
    }
  }
  return std::nullopt;
}

}  // namespace zubbly
