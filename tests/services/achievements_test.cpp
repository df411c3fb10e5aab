/*
 * Checks how counters and single deeds turn into achievement requests, what happens when the
 * answer fails or comes late, and what is kept between launches. A deed updates saved progress and
 * may send a request to the game service. Until the answer arrives the achievement is marked as
 * trying, which holds back a second request, and a good answer marks it complete. Tests move time
 * forward by hand, so they can look before or after an answer, and launch again to see what was
 * really saved.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/survey.h"
#include "services/services_test.h"

namespace zubbly {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Longer than the sandbox takes to answer a request.
constexpr Millis answered = 200;

// On iOS an achievement's identifier is its name.
class AchievementsTest : public ServicesTest {
 protected:
  // The model is set before the launch, so the services start up as on an iPhone and events carry
  // plain names.
  AchievementsTest() {
    device.model = "iPhone";
    launch();
    wait(answered);
  }

  Achievements& achievements() { return services->achievements; }
  AchievementProgress progress(const std::string& name) {
    return achievements().getAchievementProgress(name);
  }
  std::vector<std::string> texts() {
    std::vector<std::string> found;
    for (const auto& object : survey(engine->stage())) {
      if (object.appearance.text) found.push_back(*object.appearance.text);
    }
    return found;
  }
};

TEST_F(AchievementsTest, EveryCounterAsksOnceAtItsThresholdAndIsGranted) {
  Achievements& deeds = achievements();
  const std::tuple<const char*, int, Action> counters[] = {
      {"GreenGobbler", 200, [&] { deeds.iterateAlienMunch("1"); }},
      {"YellowYumYum", 2000, [&] { deeds.iterateAlienMunch("2"); }},
      {"RedMist", 1000, [&] { deeds.iterateAlienMunch("3"); }},
      {"CallMeThaw", 14, [&] { deeds.iterateAlienMunch("ice"); }},
      {"FatFace", 30, [&] { deeds.iterateAlienMunch("fat"); }},
      {"ChewOnThat", 20, [&] { deeds.iterateAlienMunch("canabal"); }},
      {"MetalMouth", 60, [&] { deeds.iterateAlienMunch("sheild3"); }},
      {"MopMonster", 100, [&] { deeds.iteratePuddle(); }},
      {"MindOutOfTheWay", 15, [&] { deeds.iteratePowerUse(Powerup::Megamind); }},
      {"HelloGoodbye", 10, [&] { deeds.iteratePowerUse(Powerup::Teleport); }},
      {"MiniKerfizz", 20, [&] { deeds.iterateMiniSave(); }},
      {"MiniMadness", 40 - 21, [&] { deeds.iterateMiniSave(); }},
      {"WhosDaBoss", 60, [&] { deeds.iteratePowerBoss(); }},
      {"WhiteWalker", 80, [&] { deeds.iterateGhostPass(); }},
      {"SweetTooth", 7, [&] { deeds.iterateLevelComplete(3, 17); }},
      {"BigBang", 20, [&] { deeds.iterateExplosion(); }},
  };
  // These three must count for nothing. If one did, its counter below would ask a step early and
  // fail the check for no events.
  deeds.iterateAlienMunch("sheild2");
  deeds.iteratePowerUse(Powerup::DoublePoints);
  deeds.iterateLevelComplete(3, 16);
  for (const auto& [name, steps, step] : counters) {
    SCOPED_TRACE(name);
    // Stops one step short of the threshold. The step after the loop sends the request, and one
    // more while it is unanswered must not send another.
    for (int i = 1; i < steps; ++i) step();
    EXPECT_THAT(events("achievement"), IsEmpty());
    step();
    EXPECT_TRUE(progress(name).trying);
    step();
    EXPECT_THAT(events("achievement"), ElementsAre(name));
    wait(answered);
    EXPECT_TRUE(progress(name).complete);
  }
}

TEST_F(AchievementsTest, OneTimeAchievementsAreAskedForOnce) {
  // With the score on the next line this makes exactly 500,000 in total. Saving alone asks for
  // nothing, and neither does a path of 29.
  services->database.saveLevelScore(1, {.id = 1, .score = 499'999});
  services->database.saveLevelScore(8, {.id = 30, .score = 1});
  achievements().unlockLongPath(29);
  EXPECT_THAT(events("achievement"), IsEmpty());

  // The second round repeats every deed after the first has been answered, and must add no event
  // to the list.
  for (int round = 0; round < 2; ++round) {
    for (int world = 1; world <= worldCount; ++world) achievements().unlockWorld(world);
    achievements().unlockChar("Zor");
    achievements().unlockChar("Vuraz");
    achievements().unlockLongPath(30);
    achievements().checkTotalScores();
    wait(answered);
  }
  EXPECT_THAT(events("achievement"),
              ElementsAre("BeachComber", "Candymonster", "SnowCone", "FactoryFeud", "CavernCrawler",
                          "JungleJoy", "AllMine", "HelloZor", "HiFrank", "BreakfastLunchAndDinner",
                          "HighAsTheSky", "OutOfThisWorld"));
}

TEST_F(AchievementsTest, ARefusedOrUnansweredUnlockIsAskedForAgain) {
  sandbox->gameService.reachable = false;
  achievements().unlockWorld(2);
  wait(answered);
  achievements().unlockWorld(2);
  achievements().iteratePuddle();
  // Ends the run before the second request is answered. The puddle counted just before must
  // survive this, as its value is read after the relaunch.
  engine->sendSystemEvent(SystemEvent::Exit);
  EXPECT_THAT(events("achievement"), ElementsAre("BeachComber", "BeachComber"));

  launch();
  // The failed tries left no mark that blocks a new one. This time the answer arrives, and the
  // next launch reads the result back from the file.
  achievements().unlockWorld(2);
  wait(answered);
  launch();
  EXPECT_EQ(progress("BeachComber"), (AchievementProgress{.value = 1, .complete = true}));
  EXPECT_EQ(progress("MopMonster").value, 1);
}

// Saving clears every request on its way, so the one still unanswered is asked for once more.
TEST_F(AchievementsTest, AnUnlockConfirmedWhileAnotherIsOnItsWayLetsThatOneBeAskedAgain) {
  achievements().unlockWorld(2);
  wait(50);
  // The hundredth puddle sends the MopMonster request 50 ms after the one for world 2, so that one
  // is answered first.
  for (int i = 0; i < 100; ++i) achievements().iteratePuddle();
  wait(60);
  EXPECT_TRUE(progress("BeachComber").complete);
  EXPECT_FALSE(progress("MopMonster").trying);

  // Puddle 101 asks again, since the trying mark was cleared. Puddle 102 finds the request on its
  // way and is just counted, which gives two requests and a value of 102.
  achievements().iteratePuddle();
  achievements().iteratePuddle();
  wait(answered);
  EXPECT_THAT(events("achievement"), ElementsAre("BeachComber", "MopMonster", "MopMonster"));
  EXPECT_EQ(progress("MopMonster"), (AchievementProgress{.value = 102, .complete = true}));
}

TEST_F(AchievementsTest, AFileOfTheWrongShapeReadsAsEmpty) {
  for (const char* content :
       {"[1, 2]", "7", R"({"BigBang": 4})", R"({"BigBang": {"value": "x", "complete": 1}})"}) {
    // Wrong at a different depth each time: the whole file, the entry of one achievement, and the
    // types inside that entry.
    std::ofstream(folder.path() / "achievementsInfo.json") << content;
    achievements().loadAchievementInfo();
    EXPECT_EQ(progress("BigBang"), AchievementProgress{}) << content;
  }
}

TEST_F(AchievementsTest, TheSandboxShowsItsBannerAndKeepsWhatWasEarned) {
  achievements().unlockWorld(2);
  achievements().unlockWorld(3);
  services->scoreInfo.setHighScore(12'345, 2);
  // A lower score afterwards must not replace the first: the leaderboard still shows 12,345.
  services->scoreInfo.setHighScore(10, 2);
  // Banners take turns. After one second the first is up, and the second comes when it has gone.
  wait(1000);
  EXPECT_THAT(texts(), AllOf(Contains("Beachcomber"), Not(Contains("Candy Monster"))));
  EXPECT_THAT(console.lines, Contains("Score submitted"));
  wait(3000);
  EXPECT_THAT(texts(), Contains("Candy Monster"));

  launch();
  services->scoreInfo.showAchievements();
  EXPECT_THAT(texts(), IsSupersetOf({"Beachcomber", "Candy Monster"}));
  services->scoreInfo.showLeaderboards();
  EXPECT_THAT(texts(), Contains("12,345 points"));
  EXPECT_THAT(events("gameService"), ElementsAre("achievements", "weeklyLeaderboards"));
  // One key press clears the stage, although two lists were opened one after the other.
  EXPECT_TRUE(engine->pressBackKey());
  EXPECT_THAT(texts(), IsEmpty());
}

}  // namespace
}  // namespace zubbly
