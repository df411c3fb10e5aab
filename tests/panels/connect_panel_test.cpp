/*
 * Follows the login panel through a backend that stalls, answers or fails, using the sandbox's
 * connection to decide which.
 */
#include "panels/panels_test.h"

namespace zubbly {
namespace {

using ConnectPanelTest = PanelsTest;

TEST_F(ConnectPanelTest, ItCannotBeClosedUntilTheBackendHasAnswered) {
  int successes = 0;
  sandbox().backend.connection.stall();
  panels().doFacebookLogin([&] { ++successes; });
  settle();
  press("Log In");
  press("connectOk");
  // The back key is taken by the panel, which stays open all the same.
  EXPECT_TRUE(game->back());
  settle();
  EXPECT_TRUE(game->sees("Connecting..."));

  sandbox().backend.connection.release();
  EXPECT_TRUE(game->sees("Connected!"));
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(game->back());
  settle();
  EXPECT_FALSE(game->sees("Connected!"));
  // With the panel gone, nothing is left to take the back key.
  EXPECT_FALSE(game->back());
}

TEST_F(ConnectPanelTest, AnExpiredSessionLeadsBackToItAndAFailureIsToldThere) {
  // A stale token and a failing connection together make the refresh ask for a new login, which
  // then fails too.
  game->services.playfab.sessionToken = "stale";
  sandbox().backend.connection.failing = true;
  game->services.login.refreshBackendSession();
  settle();
  press("Yes");
  press("Log In");
  EXPECT_TRUE(game->sees("Something went wrong..."));
  press("connectOk");
  EXPECT_TRUE(game->texts().empty());
}

}  // namespace
}  // namespace zubbly
