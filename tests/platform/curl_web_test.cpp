#include "platform/desktop/curl_web.h"

#include <gtest/gtest.h>

#include <future>

#include "platform/loopback_server.h"

namespace zubbly {
namespace {

using namespace std::chrono_literals;

class CurlWebTest : public testing::Test {
 protected:
  CurlWebTest() {
    const auto redirect = [](const auto& request, auto& response) {
      response.set_redirect(request.get_param_value("to"), 307);
    };
    const auto hello = [](const auto&, auto& response) { response.body = "hello"; };
    server.Get("/hello", hello).Post("/hello", hello);
    server.Get("/moved", redirect).Post("/moved", redirect);
    server.Get("/slow", [this](const auto&, auto&) { testOver.get_future().wait(); });
    address = server.start();
  }
  ~CurlWebTest() override { testOver.set_value(); }

  WebReply fetch(WebRequest request) {
    std::optional<WebReply> answer;
    web->send(std::move(request), [&](const WebReply& reply) { answer = reply; });
    for (; !answer; std::this_thread::sleep_for(1ms)) web->poll();
    return *answer;
  }

  std::promise<void> testOver;
  LoopbackServer server;
  std::string address;
  std::unique_ptr<Web> web = makeCurlWeb();
};

TEST_F(CurlWebTest, OnlyAGetFollowsARedirectAndOnlyToTheWeb) {
  EXPECT_EQ(fetch({.address = address + "/moved?to=/hello"}).body, "hello");
  EXPECT_EQ(fetch({.address = address + "/moved?to=/hello", .postBody = "{}"}).status, 307);
  EXPECT_TRUE(fetch({.address = address + "/moved?to=file:///etc/passwd"}).error);
  EXPECT_TRUE(fetch({.address = "file:///etc/passwd"}).error);
}

TEST_F(CurlWebTest, AReplyBeyondTheLimitIsGivenUp) {
  EXPECT_FALSE(fetch({.address = address + "/hello", .maxReplyBytes = 5}).error);
  EXPECT_TRUE(fetch({.address = address + "/hello", .maxReplyBytes = 4}).error);
}

TEST_F(CurlWebTest, AHeaderCannotSmuggleInAnother) {
  EXPECT_TRUE(fetch({.address = address + "/hello", .headers = {"X-A: 1\r\nX-B: 2"}}).error);
}

TEST_F(CurlWebTest, ASlowServerHoldsUpNothingAndTimesOut) {
  std::optional<WebReply> slow;
  web->send({.address = address + "/slow", .timeout = 1500ms},
            [&](const WebReply& reply) { slow = reply; });

  EXPECT_EQ(fetch({.address = address + "/hello"}).body, "hello");
  EXPECT_FALSE(slow);
  for (; !slow; std::this_thread::sleep_for(1ms)) web->poll();
  EXPECT_TRUE(slow->error);
}

}  // namespace
}  // namespace zubbly
