// The game against both backends: the embedded one, and a server reached through libcurl.
#include <gmock/gmock.h>

#include <mutex>

#include "platform/desktop/curl_web.h"
#include "platform/json_members.h"
#include "platform/loopback_server.h"
#include "services/services_test.h"

namespace zubbly {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Runs every test twice, with the parameter choosing the backend. The helpers act on both backends
// at once, so the tests need not ask which one is in use.
class BackendTest : public ServicesTest, public testing::WithParamInterface<std::string> {
 protected:
  BackendTest() {
    // The embedded backend needs no address or web client, and the base class has already set up
    // the game.
    if (GetParam() == "Embedded") return;
    // The captured word is the name of the operation. The lock is needed because the handler runs
    // on a server thread while the test may be changing the canned response.
    server_.Post("/Client/(\\w+)", [this](const auto& request, auto& response) {
      const std::lock_guard lock(mutex_);
      const json reply = records_.answer(request.matches[1], decodeJson(request.body),
                                         request.get_header_value("X-Authorization"));
      // The records answer the request even when a canned response is sent in place of their
      // reply.
      response.set_content(canned_.value_or(reply.dump()), "application/json");
    });
    settings.backendAddress = server_.start();
    real.web = web_.get();
    // Comes last, so that the game starts with the server's address and the real web client.
    launch();
  }

  void takeBackendDown() {
    sandbox->backend.connection.failing = true;
    server_.shutDown();
  }

  void answerEverythingWith(const std::string& response) {
    const std::lock_guard lock(mutex_);
    sandbox->backend.cannedResponse = canned_ = response;
  }

  // A real server answers in its own time, so each turn advances the game by one frame and also
  // sleeps for a real millisecond. The limit of 20 seconds is real time.
  bool waitUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!condition() && std::chrono::steady_clock::now() < end) {
      wait(frameTime);
      std::this_thread::sleep_for(1ms);
    }
    return condition();
  }

  bool logIn() {
    // Clears the last answer, so that an earlier login cannot pass for this one.
    connected_.reset();
    services->login.connect([this](bool connected) { connected_ = connected; });
    choose("Log In");
    EXPECT_TRUE(waitUntil([this] { return connected_.has_value(); }));
    return connected_.value_or(false);
  }

  // Returns null when the call is refused as well as when no answer comes; in the second case the
  // expectation fails too.
  json call(const std::string& operation, const json& request) {
    std::optional<json> answer;
    services->playfab.call(operation, request, [&](const json& data) { answer = data; });
    EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
    return answer.value_or(json());
  }

  // Needs a login first, because it reads the player's own userId.
  json storedValue(const char* key) {
    const json data = call("GetUserData", {{"PlayFabId", *services->playfab.userId}});
    return member(data, "Data", key, "Value");
  }

 private:
  std::optional<bool> connected_;
  std::mutex mutex_;
  std::optional<std::string> canned_;
  RecordingConsole serverConsole_;
  // Declared after the console it writes to and before the server. Members are destroyed in
  // reverse, so the server goes before the records, the mutex and the canned response that its
  // handler uses.
  BackendServer records_{folder.path() / "server.json", settings.graphHost, serverConsole_};
  LoopbackServer server_;
  std::unique_ptr<Web> web_ = makeCurlWeb();
};

TEST_P(BackendTest, ALoginPublishesThePlayerAndBringsTheFriendsScores) {
  // Saved before the login, because the login is what publishes it.
  services->database.saveLevelScore(3, {.id = 2, .score = 4200});
  ASSERT_TRUE(logIn());

  ASSERT_TRUE(waitUntil([this] { return services->scores.fbScores().size() == 5; }));
  const auto maya = std::ranges::find(services->scores.fbScores(), "Maya", &FriendScores::name);
  ASSERT_NE(maya, services->scores.fbScores().end());
  EXPECT_EQ(maya->image, "https://graph.example.org/1001/picture?type=normal");
  EXPECT_EQ(maya->scores.size(), 24 * worldCount);

  // The uploads may arrive after the login is reported, so the stored values are asked for until
  // they match. The JSON keys stand in alphabetical order, as nlohmann::json keeps them, which
  // lets the text be compared exactly.
  EXPECT_TRUE(waitUntil([this] { return storedValue("name") == "Sam"; }));
  EXPECT_TRUE(waitUntil(
      [this] { return storedValue("scores") == R"([{"level":2,"score":4200,"world":3}])"; }));
}

TEST_P(BackendTest, TheNextRunRenewsTheSessionAndFindsTheRecord) {
  ASSERT_TRUE(logIn());
  // Puts one score in the player's record, which the next run must report as one score returned.
  call("UpdateUserData", {{"Data", {{"scores", R"([{"score":1,"level":1,"world":1}])"}}}});

  launch();
  // The token is there straight after the launch, before the test waits for any answer.
  EXPECT_TRUE(services->playfab.sessionToken);
  EXPECT_TRUE(waitUntil(
      [this] { return std::ranges::count(console.lines, "-- This many scores returned: 1"); }));
  EXPECT_EQ(alertText(), "");
}

TEST_P(BackendTest, StrangersAreTurnedAway) {
  EXPECT_EQ(call("LoginWithFacebook", {{"AccessToken", "guess"}}), nullptr);
  ASSERT_TRUE(logIn());
  // Replaces a valid token, so the refusal is due to the token and not to a missing login.
  services->playfab.sessionToken = "forged";
  EXPECT_EQ(call("UpdateUserData", {{"Data", {{"name", "Mallory"}}}}), nullptr);
}

TEST_P(BackendTest, NonsenseOrSilenceFailsTheLoginAndLeavesNothingBehind) {
  // In order: nothing at all, no JSON, no data, members of the wrong type, an error code beside
  // usable data, and nesting deep enough to exhaust the stack of a recursive parser.
  const std::string nonsense[] = {
      "",
      "<html>Bad Gateway</html>",
      R"({"code":200})",
      R"({"code":200,"data":{"SessionTicket":7,"PlayFabId":[]}})",
      R"({"code":500,"data":{"SessionTicket":"t","PlayFabId":"p"}})",
      R"({"code":200,"data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
  };
  for (const std::string& response : nonsense) {
    answerEverythingWith(response);
    EXPECT_FALSE(logIn()) << response.substr(0, 60);
  }
  takeBackendDown();
  EXPECT_FALSE(logIn());

  // A restart shows that none of the failed logins left a session on the device.
  launch();
  EXPECT_FALSE(services->playfab.sessionToken);
  EXPECT_EQ(services->player.playerCoins, 40);
}

// The parameter becomes the end of the test's name, so it has to stay a plain word.
INSTANTIATE_TEST_SUITE_P(, BackendTest, testing::Values("Embedded", "Server"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zubbly
