/*
 * Logs in to the sandbox's backend and checks which requests the score service sends and which
 * friends it lists from the answers. Requests are read from the journal, and the list from
 * fbScores(). Where a test calls launch() before looking at the list, it checks the copy that
 * outlived the restart. The last test needs no game and feeds decoded JSON straight to
 * readScoreEntries().
 */
#include <gmock/gmock.h>

#include "platform/json_members.h"
#include "services/services_test.h"

namespace zubbly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BackendScoresTest : public ServicesTest {
 protected:
  void logIn() {
    services->login.connect([](bool) {});
    choose("Log In");
    wait(2000);
    // Drops the entries of the login itself, so that a test sees just the requests it causes.
    journal.take();
  }

  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const FriendScores& record : services->scores.fbScores()) found.push_back(record.name);
    return found;
  }

  void win(int level, int score) {
    services->database.saveLevelScore(1, {.id = level, .score = score});
    services->scores.getUserScores(/*skipFetch=*/true);
  }
};

TEST_F(BackendScoresTest, OnlyALevelThatTheBackendLacksCausesAnUpload) {
  win(1, 1000);
  EXPECT_THAT(events("backend"), IsEmpty()) << "there is no session";
  logIn();
  services->scores.getUserScores();
  wait(500);
  EXPECT_THAT(events("backend"), ElementsAre("GetUserData"));

  // A better score on a level that the backend has sends nothing; level 2 below is new to it and
  // does.
  win(1, 2000);
  EXPECT_THAT(events("backend"), IsEmpty());
  win(2, 500);
  EXPECT_THAT(events("backend"), ElementsAre("UpdateUserData"));
}

TEST_F(BackendScoresTest, RequestsAreSpacedAndAnswersStandInOrderOfArrival) {
  logIn();
  Connection& connection = sandbox->backend.connection;
  services->scores.getFriendsScores();
  connection.stall();
  wait(Connection::latency + 300);
  // Three of the five requests are out by now and their answers are held back, so the list is
  // still empty. The next 300 ms let the other two follow.
  EXPECT_THAT(events("backend"), testing::Contains("GetUserCombinedInfo").Times(3));
  EXPECT_THAT(names(), IsEmpty());

  wait(300);
  connection.releaseInReverse();
  launch();
  EXPECT_THAT(names(), ElementsAre("Rosa", "Kenji", "Priya", "Oliver", "Maya"));
}

TEST_F(BackendScoresTest, AnOlderFetchListsNoFriendASecondTime) {
  logIn();
  services->scores.getFriendsScores();
  // Short enough that the first fetch is still sending its requests when the second begins.
  wait(250);
  services->scores.getFriendsScores();
  wait(2000);
  EXPECT_THAT(names(), ElementsAre("Maya", "Oliver", "Priya", "Kenji", "Rosa"));
}

TEST_F(BackendScoresTest, ABadAnswerLeavesOutThatFriendAndABareRecordGetsDefaults) {
  logIn();
  services->scores.getFriendsScores();
  // The outer JSON is sound, but the text in Value is a lone brace. That friend is kept with a
  // default name, while those answered with "nonsense" are left out.
  sandbox->backend.cannedResponse = R"({"code":200,"data":{"Data":{"scores":{"Value":"{"}}}})";
  wait(Connection::latency + 50);
  sandbox->backend.cannedResponse = "nonsense";
  wait(2000);
  launch();
  EXPECT_THAT(services->scores.fbScores(),
              ElementsAre(FriendScores{.name = "...", .playerId = "LOCAL1001"}));
}

TEST(ScoreEntries, ThoseOfTheWrongTypeOrRangeAreSkipped) {
  // Only the first entry is good, and it sits on the upper limit for levels: 30 passes and 31 does
  // not. The others fail by a text for a number, a negative, huge or fractional number, a world of
  // 0, a missing member, or by being no object.
  const auto list = decodeJson(R"([
      {"score": 900, "level": 30, "world": 8},
      {"score": "900", "level": 1, "world": 1}, {"score": -1, "level": 1, "world": 1},
      {"score": 1e30, "level": 1, "world": 1}, {"score": 1, "level": 31, "world": 1},
      {"score": 1, "level": 1.5, "world": 1}, {"score": 1, "level": 1, "world": 0},
      {"score": 1, "level": 1}, [], null])");
  EXPECT_THAT(readScoreEntries(list), ElementsAre(ScoreEntry{900, 30, 8}));
}

}  // namespace
}  // namespace zubbly
