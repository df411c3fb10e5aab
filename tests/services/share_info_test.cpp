/*
 * Shares a score on both networks and checks which way it goes: through the system's share sheet
 * or through the game's own client. What is posted ends up in the sandbox's outbox, and what the
 * game hears of it in outcomes. The two ways differ in that a sheet never calls the handler, while
 * a client calls it and shows an alert. The tests press the dialogs' buttons by their text, so
 * each alert has to be closed before the next is read.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "services/services_test.h"

namespace zubbly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ShareInfoTest : public ServicesTest {
 protected:
  void shareOnFacebook() { services->shareInfo.facebookShare("Beat me!", record); }
  void shareOnTwitter() { services->shareInfo.twitterShare("Beat me!", record); }

  // Gives the reply 500 ms to arrive and closes the alert, as alertText() would otherwise mix its
  // words into the next check.
  void expectAlert(const char* text) {
    wait(500);
    EXPECT_THAT(alertText(), HasSubstr(text));
    choose("OK");
  }

  const std::string link = "https://apps.example.org/app/id123456789";
  std::vector<bool> outcomes;
  // One handler serves all shares of a test, so outcomes lists their results in the order they
  // came in.
  const ShareInfo::DoneHandler record = [this](bool ok) { outcomes.push_back(ok); };
};

TEST_F(ShareInfoTest, TheSheetServesOnlyARecentIosThatHasOne) {
  const struct {
    const char* model;
    const char* version;
    bool hasSheet;
    const char* dialog;
  } cases[] = {
      {"iPhone", "10.3", true, "Share on Twitter"},
      {"iPhone", "6.0", true, "Share on Twitter"},
      {"iPhone", "5.1", true, "Twitter Test Account"},
      {"iPhone", "6.0", false, "Twitter Test Account"},
      {"Pixel", "14.0", true, "Twitter Test Account"},
  };
  for (const auto& each : cases) {
    device = {.model = each.model, .platformVersion = each.version};
    launch();
    // Set after launch(), which makes a new sandbox each time.
    sandbox->sheets.hasShareSheets = each.hasSheet;
    shareOnTwitter();
    EXPECT_THAT(events("alert"), ElementsAre(each.dialog)) << each.model << " " << each.version;
  }
}

TEST_F(ShareInfoTest, TheSheetsReportNothingAndFacebooksCarriesNoMessage) {
  device.model = "iPhone";
  launch();
  shareOnFacebook();
  choose("Post");
  shareOnTwitter();
  choose("Post");
  // Time enough for a result to come in, if the sheets reported one.
  wait(500);

  const auto posts = sandbox->outbox.items();
  EXPECT_EQ(posts.at(0).at("message"), "");
  EXPECT_EQ(posts.at(0).at("url"), link);
  EXPECT_EQ(posts.at(1).at("message"), "Beat me!");
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(ShareInfoTest, TheClientsPostMessageLinkAndBanner) {
  shareOnFacebook();
  choose("Log In");
  expectAlert("You successfully posted your score on Facebook!");
  shareOnTwitter();
  choose("Post");
  expectAlert("You successfully posted your score on Twitter!");

  const std::string banner = folder.path() / "FBbanner.jpg";
  // Each inner list holds pairs that begin with a text, so it becomes a JSON object, and the two
  // together become an array. The Twitter post has no url of its own, and therefore the link
  // follows the message after a space.
  const nlohmann::json expected{
      {{"service", "facebook"},
       {"path", "me/photos"},
       {"message", "Beat me!"},
       {"url", link},
       {"image", banner}},
      {{"service", "twitter"}, {"message", "Beat me! " + link}, {"image", banner}}};
  EXPECT_EQ(sandbox->outbox.items(), expected);
  EXPECT_THAT(outcomes, ElementsAre(true, true));
}

TEST_F(ShareInfoTest, NoFailurePassesForASuccess) {
  constexpr const char* sorry = "We're sorry, but something went wrong... please try again soon.";
  shareOnFacebook();
  choose("Cancel");
  // Neither this refusal nor the replies to the two requests below may pass for the answer to the
  // share, whose login was cancelled.
  sandbox->socialNetwork.emit({.response = R"({"error": {"code": 190}})"});
  sandbox->socialNetwork.request("me");
  sandbox->socialNetwork.request("me/friends");
  wait(500);
  EXPECT_EQ(alertText(), "") << "a cancelled login, a refusal and late replies are not announced";

  sandbox->socialNetwork.emit({.response = "<html>Bad Gateway</html>"});
  expectAlert(sorry);
  // The handler of the one Facebook share is still listening, so this second failure is reported
  // as well. The first two outcomes both come from that share.
  sandbox->socialNetwork.emit({.isError = true});
  expectAlert(sorry);
  shareOnTwitter();
  choose("Cancel");
  expectAlert(sorry);
  sandbox->microblog.connection.failing = true;
  shareOnTwitter();
  choose("Post");
  expectAlert(sorry);
  EXPECT_THAT(outcomes, ElementsAre(false, false, false, false));
}

TEST_F(ShareInfoTest, OnlyWebAndMailAddressesReachTheDesktop) {
  std::vector<std::string> opened;
  // The sandbox gets this with the real layers in launch(), hence the restart.
  real.openAddress = [&](const std::string& address) { opened.push_back(address); };
  launch();
  // Dropped without a word, as opened shows below.
  sandbox->sheets.openAddress("file:///bin/sh");
  sandbox->sheets.openAddress(link);
  sandbox->sheets.showMailSheet({.to = "hi@example.org", .subject = "A&B c"});
  choose("Open Mail");
  // The subject is escaped because a bare & would end it and begin the next field.
  EXPECT_THAT(opened, ElementsAre(link, "mailto:hi@example.org?subject=A%26B%20c&body="));
}

}  // namespace
}  // namespace zubbly
