/*
 * Sends requests with the session's token and unwraps the replies, so that handlers see only the
 * data or null.
 */
#include "services/backend_session.h"

#include "platform/backend.h"
#include "platform/json_members.h"

namespace zubbly {
namespace {

nlohmann::json dataOf(const BackendReply& reply) {
  constexpr int success = 200;
  // A reply can fail twice over: in the transport, or with a code other than 200 inside its body.
  if (reply.error) return nullptr;
  const auto response = decodeJson(reply.response);
  if (member(response, "code") != success) return nullptr;
  return member(response, "data");
}

}  // namespace

void BackendSession::call(const std::string& operation, const nlohmann::json& request,
                          DataHandler onData) {
  backend_.call(operation, request, sessionToken.value_or(""),
                [onData = std::move(onData)](const BackendReply& reply) {
                  // The handler is optional; `updateUserData` passes none.
                  if (onData) onData(dataOf(reply));
                });
}

void BackendSession::updateUserData(const nlohmann::json& data) {
  call("UpdateUserData", {{"Data", data}, {"Permission", "Public"}});
}

}  // namespace zubbly
