// Requests to web servers that never hold up a frame.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zubbly {

struct WebRequest {
  std::string address;
  std::optional<std::string> postBody;  // absent for a GET
  std::vector<std::string> headers;     // "Name: value"
  std::size_t maxReplyBytes = 2 << 20;
  std::chrono::milliseconds timeout = std::chrono::seconds(15);
};

struct WebReply {
  std::optional<std::string> error;  // why no whole reply came
  int status = 0;
  std::string body;
};

// Speaks http and https only. A GET follows redirects, though never from https to http; a POST
// does not, so that what it carries reaches no other server.
class Web {
 public:
  using ReplyHandler = std::function<void(const WebReply&)>;

  virtual ~Web() = default;

  // Answers once, from a later `poll`.
  virtual void send(WebRequest request, ReplyHandler onReply) = 0;
  // Delivers the replies that have come. Called once a frame.
  virtual void poll() = 0;
};

inline bool isWebAddress(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace zubbly
