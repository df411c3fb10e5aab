/*
 * Follows a login from the dialog through the network's requests to a session with the backend,
 * and back out of it when a step fails. Each answer to connect() is kept in results, and one
 * attempt may give more than one. Since results and keychain belong to the fixture, they outlive
 * launch(), and so a test can compare the logins of two runs.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "services/services_test.h"

namespace zubbly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SocialLoginTest : public ServicesTest {
 protected:
  void connect() {
    services->login.connect([this](bool connected) { results.push_back(connected); });
  }

  void logIn() {
    connect();
    choose("Log In");
    wait(2000);
  }

  std::vector<bool> results;
};

TEST_F(SocialLoginTest, OnlyTheFirstLoginEverPaysTheBonus) {
  logIn();
  EXPECT_THAT(events("analytics"), ElementsAre("fb_connect_initiate", "fb_connect_success"));
  launch();
  // The 40 coins of a new player and a bonus of 100, read after a restart and therefore saved.
  EXPECT_EQ(services->player.playerCoins, 140);

  logIn();
  EXPECT_THAT(results, ElementsAre(true, true));
  EXPECT_EQ(services->player.playerCoins, 140);
}

TEST_F(SocialLoginTest, CredentialsReachNeitherAFileNorTheConsole) {
  logIn();
  std::string written = testing::PrintToString(console.lines);
  // The iterator does not follow links to folders, so the sounds and the music are not read.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    written += readFile(entry).value_or("");
  }
  // The user id is meant to be found. It proves that the search sees what was written, without
  // which the two checks below would show nothing.
  EXPECT_THAT(written, HasSubstr(services->playfab.userId.value()));
  EXPECT_THAT(written, Not(HasSubstr(keychain.get("token").value())));
  EXPECT_THAT(written, Not(HasSubstr(keychain.get("fb_token").value())));
}

TEST_F(SocialLoginTest, OnlyALoginWithoutATokenCountsAsAFailedConnect) {
  connect();
  choose("Cancel");
  wait(200);
  EXPECT_THAT(events("analytics"), ElementsAre("fb_connect_initiate"));

  // A login event that brings no token. Cancelling also answers false, but it is not counted as a
  // failure.
  sandbox->socialNetwork.emit({.type = SocialEvent::Type::Session, .phase = SessionPhase::Login});
  wait(200);
  EXPECT_THAT(events("analytics"), ElementsAre("fb_connect_fail"));
  EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(SocialLoginTest, AFailedGraphRequestFailsTheLogin) {
  connect();
  choose("Log In");
  // Set after the button is pressed, so that the login itself succeeds and the requests that
  // follow it fail.
  sandbox->socialNetwork.connection.failing = true;
  wait(1000);
  EXPECT_THAT(results, ElementsAre(false, false));
  EXPECT_FALSE(services->playfab.sessionToken);
}

TEST_F(SocialLoginTest, TheSimulatorGivesUpWithoutAsking) {
  device.simulator = true;
  launch();
  connect();
  // The answer comes after 2000 ms: not yet at 1950, but 50 ms later.
  wait(1950);
  EXPECT_THAT(results, IsEmpty());
  wait(50);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_EQ(alertText(), "");
}

TEST_F(SocialLoginTest, AFailedRenewalEndsTheSessionUntilTheNextStart) {
  logIn();
  sandbox->backend.connection.failing = true;
  engine->sendSystemEvent(SystemEvent::Resume);
  // Two failed renewals must not stack two alerts: a single "No" leaves the screen empty.
  engine->sendSystemEvent(SystemEvent::Resume);
  wait(500);
  EXPECT_FALSE(services->playfab.sessionToken);
  EXPECT_THAT(alertText(), HasSubstr("Your Facebook session has expired"));
  choose("No");
  EXPECT_EQ(alertText(), "");

  // The new sandbox's connection works again, and the session is renewed without asking the
  // player.
  launch();
  events("backend");
  wait(2000);
  EXPECT_TRUE(services->playfab.sessionToken);
  EXPECT_THAT(events("backend"), testing::Contains("GetUserCombinedInfo").Times(5));
}

}  // namespace
}  // namespace zubbly
