/*
 * Answers backend calls from the embedded server and sends the replies through the connection. A
 * failing connection takes precedence over a canned response, and both bypass the server.
 */
#include "platform/sandbox/sandbox_backend.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace zubbly {

SandboxBackend::SandboxBackend(Engine& engine, const std::string& graphHost)
    : connection(engine),
      engine_(engine),
      server_(engine.host().folders.documents / "sandboxBackend.json", graphHost,
              engine.host().console) {}

void SandboxBackend::call(const std::string& operation, const nlohmann::json& request,
                          const std::string& sessionTicket, ReplyHandler onReply) {
  engine_.host().journal.record("backend", operation);
  BackendReply reply;
  if (connection.failing) {
    reply.error = "The backend cannot be reached";
  } else if (cannedResponse) {
    reply.response = *cannedResponse;
  } else {
    // The server acts at once and just the reply is delayed, so a stalled connection does not hold
    // back a change to the records.
    reply.response = server_.answer(operation, request, sessionTicket).dump();
  }
  connection.deliver(std::bind(std::move(onReply), reply));
}

}  // namespace zubbly
