/*
 * Runs web requests on one worker thread through a libcurl multi handle and answers them on the
 * thread that calls poll. Each request becomes a Transfer that send puts in waiting_; the worker
 * moves it to running_ while libcurl serves it, then to finished_, where poll collects it and
 * calls its handler. A Transfer has one owner at a time, so only the two queues need a lock.
 */
#include "platform/desktop/curl_web.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace zubbly {
namespace {

constexpr long maxRedirects = 5;
// Only an upper bound: socket activity, libcurl's own timers and a wake-up all end the sleep
// sooner.
constexpr int longestSleepMillis = 60'000;
constexpr const char* webProtocols = "http,https";
constexpr const char* secureProtocols = "https";

// Makes a C release function part of the deleter's type, so the pointers need not store it.
template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};

// Must stay at one address while it runs, for libcurl holds pointers to it, to its headers and to
// its post body. Members are destroyed in reverse, so the easy handle goes before the data it
// points to.
struct Transfer {
  WebRequest request;
  Web::ReplyHandler onReply;
  WebReply reply;
  std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers;
  std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy{curl_easy_init()};
};

// Taking fewer bytes than were offered makes libcurl give the transfer up.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  // With a limit of 1000 and 900 bytes held, a block of 100 is kept and one of 101 ends the
  // transfer; finish then drops the partial body.
  if (transfer.reply.body.size() + count > transfer.request.maxReplyBytes) return 0;
  transfer.reply.body.append(bytes, count);
  return count;
}

void configure(Transfer& transfer, const std::string& authorities) {
  CURL* easy = transfer.easy.get();
  const WebRequest& request = transfer.request;
  curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, webProtocols);
  // What began in private stays private: a redirect could otherwise hand the reply to anyone
  // between.
  const bool secure = request.address.starts_with("https://");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? secureProtocols : webProtocols);
  if (!authorities.empty()) {
    // libcurl does not copy these bytes, so the string must outlive the transfer. It is a member
    // of CurlWeb declared before the handles, hence destroyed after them.
    curl_blob blob{.data = const_cast<char*>(authorities.data()),
                   .len = authorities.size(),
                   .flags = CURL_BLOB_NOCOPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
  }
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  // libcurl must not use signals for its timeouts in a program with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise a transfer that times out in a name lookup waits for the lookup's thread.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);

  for (const std::string& header : request.headers) {
    // The append takes the list's head and answers it, so ownership leaves the pointer for the
    // call and then returns.
    transfer.headers.reset(curl_slist_append(transfer.headers.release(), header.c_str()));
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());

  // The body is sent from the request's own memory, with its size given so that zero bytes may
  // occur in it. Redirects are followed only without a body; a post gets the 3xx status as its
  // reply.
  if (request.postBody) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.postBody->size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.postBody->data());
  } else {
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
  }
}

// libcurl sends a header as it stands, so a line break in one would start another.
bool breaksLine(const std::string& header) {
  return header.find_first_of("\r\n") != std::string::npos;
}

// Hands transfers from one thread to the other.
class TransferQueue {
 public:
  void push(std::unique_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    transfers_.push_back(std::move(transfer));
  }

  std::vector<std::unique_ptr<Transfer>> takeAll() {
    const std::lock_guard lock(mutex_);
    // Emptying the queue in one step lets the caller work through the transfers without holding
    // the lock.
    return std::exchange(transfers_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

// The transfers run on a thread of their own, for a TLS handshake alone takes longer than a frame.
class CurlWeb final : public Web {
 public:
  explicit CurlWeb(std::string authorities) : authorities_(std::move(authorities)) {}

  void send(WebRequest request, ReplyHandler onReply) override {
    waiting_.push(std::make_unique<Transfer>(std::move(request), std::move(onReply)));
    // Comes after the push, so the worker finds the transfer when it wakes. A wake-up sent while
    // it is not asleep ends its next sleep at once.
    curl_multi_wakeup(multi_.get());
  }

  void poll() override {
    for (const auto& transfer : finished_.takeAll()) transfer->onReply(transfer->reply);
  }

 private:
  void work(const std::stop_token& stop) {
    // Without this, destroying the object could wait for the sleep to run out before the worker
    // joins.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      for (auto& transfer : waiting_.takeAll()) begin(std::move(transfer));
      int count = 0;
      curl_multi_perform(multi_.get(), &count);
      while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        // Removing the handle in finish invalidates the message, so its fields are read here and
        // passed by value.
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
      }
      curl_multi_poll(multi_.get(), nullptr, 0, longestSleepMillis, nullptr);
    }
    // Transfers cut off by the stop are detached before their handles are freed, and their
    // handlers are not called.
    for (const auto& [easy, transfer] : running_) curl_multi_remove_handle(multi_.get(), easy);
  }

  void begin(std::unique_ptr<Transfer> transfer) {
    CURL* easy = transfer->easy.get();
    if (easy && std::ranges::none_of(transfer->request.headers, breaksLine)) {
      configure(*transfer, authorities_);
      if (curl_multi_add_handle(multi_.get(), easy) == CURLM_OK) {
        running_[easy] = std::move(transfer);
        return;
      }
    }
    // A missing easy handle, a line break in a header and a refusal by libcurl all end here, so
    // the handler still gets an answer through poll.
    transfer->reply.error = "The request could not be sent";
    finished_.push(std::move(transfer));
  }

  void finish(CURL* easy, CURLcode result) {
    auto transfer = std::move(running_.extract(easy).mapped());
    // Has to precede the push, after which the polling thread may destroy the transfer.
    curl_multi_remove_handle(multi_.get(), easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    transfer->reply.status = static_cast<int>(status);
    // A failure replaces the whole reply, status and partial body included. An HTTP error such as
    // 404 is no failure here and keeps both.
    if (result != CURLE_OK) transfer->reply = {.error = curl_easy_strerror(result)};
    finished_.push(std::move(transfer));
  }

  const std::string authorities_;
  std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi_{curl_multi_init()};
  TransferQueue waiting_;
  std::map<CURL*, std::unique_ptr<Transfer>> running_;  // the worker's alone
  TransferQueue finished_;
  // Declared last, so the thread starts once the other members exist and is joined before they go.
  std::jthread worker_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace

std::unique_ptr<Web> makeCurlWeb(std::string authorities) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  return std::make_unique<CurlWeb>(std::move(authorities));
}

}  // namespace zubbly
