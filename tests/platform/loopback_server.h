// A web server on this machine, for as long as the object lives.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace zubbly {

class LoopbackServer : public httplib::Server {
 public:
  ~LoopbackServer() override { shutDown(); }

  // Call it once the routes are set. Gives the server's address.
  std::string start() {
    set_keep_alive_max_count(1);
    const int port = bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
    return "http://127.0.0.1:" + std::to_string(port);
  }

  void shutDown() {
    stop();
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace zubbly
