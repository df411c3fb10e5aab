/*
 * Keeps a count and two flags for each achievement name and asks ScoreInfo for the unlocks that
 * are due. Repeated deeds go through count(), which asks once a threshold is reached; single
 * events go through checkForUnlock(), which asks at once. Both end in request(), and the answer
 * comes back to achievementReturn(). Counts stay in memory until saveAchievementsInfo() runs,
 * which this code itself calls only after a confirmed unlock.
 */
#include "services/achievements.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/json_members.h"
#include "save/database.h"
#include "save/save_files.h"
#include "services/score_info.h"

namespace zubbly {
namespace {

constexpr const char* progressFile = "achievementsInfo";
// Small enough for a double to hold each whole number up to it exactly, and for the cast to a
// 64-bit integer to be valid.
constexpr double maxStoredCount = 1e15;
constexpr int longPathLength = 30;

struct Goal {
  const char* name;
  int threshold;
};

// The keys are compared with the tile's frame name letter by letter, so they must keep the
// spelling of the frames.
constexpr std::pair<std::string_view, Goal> munchGoals[] = {
    {"1", {"GreenGobbler", 200}},    {"2", {"YellowYumYum", 2000}}, {"3", {"RedMist", 1000}},
    {"ice", {"CallMeThaw", 14}},     {"fat", {"FatFace", 30}},      {"canabal", {"ChewOnThat", 20}},
    {"sheild3", {"MetalMouth", 60}},
};

constexpr Goal totalScoreGoals[] = {
    {"HighAsTheSky", 100'000}, {"OutOfThisWorld", 500'000}, {"Supermassive", 1'000'000}};

constexpr std::pair<int, const char*> worldAchievements[] = {
    {2, "BeachComber"},   {3, "Candymonster"}, {4, "SnowCone"}, {5, "FactoryFeud"},
    {6, "CavernCrawler"}, {7, "JungleJoy"},    {8, "AllMine"},
};

// Tolerates a damaged record: a value that is no number reads as 0, -5 becomes 0 and 2e15 becomes
// 1e15. Only a JSON true counts as complete.
AchievementProgress decodeProgress(const nlohmann::json& record) {
  const nlohmann::json& value = member(record, "value");
  const double count = value.is_number() ? value.get<double>() : 0;
  return {.value = static_cast<std::int64_t>(std::clamp(count, 0.0, maxStoredCount)),
          .complete = member(record, "complete") == true};
}

}  // namespace

Achievements::Achievements(ScoreInfo& scoreInfo, SaveFiles& files, Database& database,
                           Console& console)
    : scoreInfo_(scoreInfo), files_(files), database_(database), console_(console) {
  loadAchievementInfo();
}

void Achievements::loadAchievementInfo() {
  // Loading replaces what is in memory, so counts not yet saved are lost. Without a readable
  // object the progress starts empty.
  achievementsInfo_.clear();
  const nlohmann::json saved = files_.loadFromFile(progressFile);
  if (!saved.is_object()) return;
  for (const auto& [name, record] : saved.items()) {
    if (record.is_object()) achievementsInfo_[name] = decodeProgress(record);
  }
}

// A request that was on its way when the game ended must be made again, so none is saved as such.
void Achievements::saveAchievementsInfo() {
  nlohmann::json saved = nlohmann::json::object();
  for (auto& [name, progress] : achievementsInfo_) {
    progress.trying = false;
    saved[name] = {{"value", progress.value}, {"complete", progress.complete}, {"trying", false}};
  }
  files_.saveToFile(saved, progressFile);
}

AchievementProgress& Achievements::getAchievementProgress(const std::string& name) {
  // An unknown name gets a fresh entry with a count of 0. References into a std::map survive later
  // insertions, so callers may hold one until the map is cleared.
  return achievementsInfo_[name];
}

void Achievements::iterateAlienMunch(std::string_view kind) {
  for (const auto& [eaten, goal] : munchGoals) {
    if (eaten == kind) count(goal.name, goal.threshold);
  }
}

void Achievements::iteratePuddle() {
  count("MopMonster", 100);
}

void Achievements::iteratePowerUse(Powerup powerup) {
  if (powerup == Powerup::Megamind) count("MindOutOfTheWay", 15);
  if (powerup == Powerup::Teleport) count("HelloGoodbye", 10);
}

void Achievements::iterateMiniSave() {
  // One deed feeds two separate counts, with goals of 20 and 40.
  count("MiniKerfizz", 20);
  count("MiniMadness", 40);
}

void Achievements::iteratePowerBoss() {
  count("WhosDaBoss", 60);
}

void Achievements::iterateGhostPass() {
  count("WhiteWalker", 80);
}

void Achievements::iterateLevelComplete(int world, int level) {
  if (world == 3 && level == 17) count("SweetTooth", 7);
}

void Achievements::iterateExplosion() {
  count("BigBang", 20);
}

void Achievements::unlockWorld(int world) {
  for (const auto& [opened, name] : worldAchievements) {
    if (opened == world) checkForUnlock(name);
  }
}

void Achievements::unlockChar(std::string_view name) {
  // Any name other than exactly "Zor" gives "HiFrank".
  checkForUnlock(name == "Zor" ? "HelloZor" : "HiFrank");
}

void Achievements::unlockLongPath(int length) {
  if (length >= longPathLength) checkForUnlock("BreakfastLunchAndDinner");
}

void Achievements::checkTotalScores() {
  std::int64_t total = 0;
  for (int world = 1; world <= worldCount; ++world) total += database_.loadWorldTotal(world);
  for (const Goal& goal : totalScoreGoals) {
    // A total of 600,000 asks for the first two goals; checkForUnlock drops those already complete
    // or on their way.
    if (total >= goal.threshold) checkForUnlock(goal.name);
  }
}

void Achievements::count(const std::string& name, int threshold) {
  AchievementProgress& progress = getAchievementProgress(name);
  // The increment comes first so that the count goes on even after completion. The test is >= so
  // that a refused request is repeated: with a goal of 20, a failure at 20 is tried again at 21.
  if (++progress.value >= threshold && !progress.complete && !progress.trying) request(name);
}

void Achievements::checkForUnlock(const std::string& name) {
  AchievementProgress& progress = getAchievementProgress(name);
  if (progress.complete || progress.trying) return;
  console_.print("-- Unlocking: " + name);
  progress.value = 1;
  request(name);
}

void Achievements::request(const std::string& name) {
  // Set before the call, so that an answer given during the call is not overwritten. The callback
  // keeps its own copy of the name, but uses this object, which must still exist when the answer
  // comes.
  getAchievementProgress(name).trying = true;
  scoreInfo_.unlockAchievement(name, [this, name](bool ok) { achievementReturn(name, ok); });
}

void Achievements::achievementReturn(const std::string& name, bool ok) {
  AchievementProgress& progress = getAchievementProgress(name);
  progress.trying = false;
  // After a refusal the achievement stays incomplete, and the next deed or check may ask again.
  if (!ok) return;
  progress.complete = true;
  saveAchievementsInfo();
}

}  // namespace zubbly
