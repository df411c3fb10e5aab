// A web server on this machine, for as long as the object lives.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>
#include <type_traits>

namespace zubbly {

template <typename Server>
class BasicLoopbackServer : public Server {
 public:
  using Server::Server;
  ~BasicLoopbackServer() override { shutDown(); }

  // Call it once the routes are set. Gives the server's address.
  std::string start() {
    this->set_keep_alive_max_count(1);
    const int port = this->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { this->listen_after_bind(); });
    while (!this->is_running()) std::this_thread::yield();
    const bool secure = std::is_same_v<Server, httplib::SSLServer>;
    return (secure ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(port);
  }

  void shutDown() {
    this->stop();
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

using LoopbackServer = BasicLoopbackServer<httplib::Server>;
using SecureLoopbackServer = BasicLoopbackServer<httplib::SSLServer>;

}  // namespace zubbly
