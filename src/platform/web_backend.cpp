/*
 * Sends each backend operation as a JSON POST through the shared Web and passes its reply on as
 * the backend's own.
 */
#include "platform/web_backend.h"

#include <utility>

#include "platform/json_members.h"

namespace zubbly {

WebBackend::WebBackend(Web& web, std::string address, std::chrono::milliseconds timeout)
    : web_(web), address_(std::move(address)), timeout_(timeout) {
  if (address_.ends_with('/')) address_.pop_back();
}

void WebBackend::call(const std::string& operation, const nlohmann::json& request,
                      const std::string& sessionTicket, ReplyHandler onReply) {
  WebRequest post{.address = address_ + "/Client/" + operation,
                  .postBody = encodeJson(request),
                  .headers = {"Content-Type: application/json"},
                  .timeout = timeout_};
  if (!sessionTicket.empty()) post.headers.push_back("X-Authorization: " + sessionTicket);

  // The handler holds the callback and nothing of this object, so a reply may come after the
  // backend is gone. The HTTP status is not passed on.
  web_.send(std::move(post), [onReply = std::move(onReply)](const WebReply& reply) {
    onReply({.error = reply.error, .response = reply.body});
  });
}

}  // namespace zubbly
