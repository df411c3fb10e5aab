// The game is killed in the middle of saving. For a long run, see docs/testing.md.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "journeys/random_device.h"
#include "journeys/seed_range.h"
#include "journeys/way_home.h"

namespace zubbly {
namespace {

constexpr int killsPerSeed = 10;
// Beyond a first start and one save of everything.
constexpr int latestKillPoint = 400;

// Something that the game saves, as a number that each save raises by one.
struct Record {
  const char* name;
  int (*load)(Services&);
  void (*raiseAndSave)(Services&);
};

int flagsSet(Services& services) {
  int set = 0;
  while (services.files.getTextFile(fmt::format("flag{}", set))) ++set;
  return set;
}

constexpr Record records[] = {
    {"coins", [](Services& s) { return s.player.playerCoins; },
     [](Services& s) { s.player.addCoins(1); }},
    {"orbs", [](Services& s) { return s.player.playerOrbs; },
     [](Services& s) { s.player.addOrbs(1); }},
    {"teleports", [](Services& s) { return s.powerups.powerInventory(Powerup::Teleport); },
     [](Services& s) { s.powerups.addPower(Powerup::Teleport, 1); }},
    {"best score", [](Services& s) { return s.database.loadSingleLevelScore(1, 1); },
     [](Services& s) {
       s.database.saveLevelScore(1, {1, s.database.loadSingleLevelScore(1, 1) + 1, 3});
     }},
    {"achievement",
     [](Services& s) {
       return static_cast<int>(s.achievements.getAchievementProgress("MopMonster").value);
     },
     [](Services& s) {
       s.achievements.iteratePuddle();
       s.achievements.saveAchievementsInfo();
     }},
    {"flags", flagsSet,
     [](Services& s) { s.files.saveTextFile(fmt::format("flag{}", flagsSet(s)), true); }},
};

using Values = std::array<int, std::size(records)>;

Values loadAll(Services& services) {
  Values values;
  std::ranges::transform(records, values.begin(), [&](auto& each) { return each.load(services); });
  return values;
}

// Counts each save in `saved` once it has returned.
[[noreturn]] void saveUntilKilled(TestDevice& device, Values& saved) noexcept {
  if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
  raise(SIGSTOP);
  TestGame game(device);
  for (std::size_t i = 0;; i = (i + 1) % saved.size()) {
    records[i].raiseAndSave(game.services);
    ++saved[i];
  }
}

// A kill point lies before and after every write and sync. Counting them, rather than time, is
// what lets a seed replay. Answers whether the child got that far.
bool runToKillPoint(pid_t child, int killPoint) {
  const auto stops = [child] {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSTOPPED(status);
  };
  if (!stops()) return false;
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);

  constexpr std::array<std::uint64_t, 4> writes{SYS_write, SYS_pwrite64, SYS_fsync, SYS_fdatasync};
  for (bool writing = false; killPoint > 0; killPoint -= writing) {
    __ptrace_syscall_info call{};
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    if (!stops() || ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) < 0) return false;
    if (call.op == PTRACE_SYSCALL_INFO_NONE) return false;
    if (call.op == PTRACE_SYSCALL_INFO_ENTRY) writing = std::ranges::count(writes, call.entry.nr);
  }
  return true;
}

class Kills : public testing::Test {
 protected:
  ~Kills() override { munmap(&saved, sizeof saved); }

  bool killWhileSaving(TestDevice& device, int killPoint) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) saveUntilKilled(device, saved);
    const bool reached = runToKillPoint(child, killPoint);
    if (waitpid(child, nullptr, WNOHANG) == 0) kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return reached;
  }

  // Each kill may have fallen between a save's last write and its return.
  void expectNextStartToFindAll(TestDevice& device, int kills) {
    TestGame game(device);
    const Values found = loadAll(game.services);
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_GE(found[i], saved[i]) << records[i].name;
      EXPECT_LE(found[i], saved[i] + kills) << records[i].name;
    }
    saved = found;
    game.game.start();
    returnToMenu(game);
    EXPECT_THAT(device.console.lines, Each(Not(testing::ContainsRegex("error|damaged"))));
  }

  // Shared with the child.
  Values& saved = *new (mmap(nullptr, sizeof(Values), PROT_READ | PROT_WRITE,
                             MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Values{};
};

TEST_F(Kills, TheNextStartWorksAndFindsAllThatWasSaved) {
  TestDevice untouched;
  const Values newPlayer = loadAll(TestGame(untouched).services);

  const auto [first, last] = chosenSeeds({1, 2});
  for (int seed = first; seed <= last; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Random random(seed);
    TestDevice device{{.simulator = true}};
    saved = newPlayer;
    for (int kill = 1, unchecked = 1; kill <= killsPerSeed; ++kill, ++unchecked) {
      ASSERT_TRUE(killWhileSaving(device, random.between(1, latestKillPoint)));
      // Now and then the start that has to clear up after a kill is killed too.
      if (kill < killsPerSeed && oneIn(4, random)) continue;
      expectNextStartToFindAll(device, std::exchange(unchecked, 0));
    }
  }
  fmt::print("{} kills\n", (last - first + 1) * killsPerSeed);
}

}  // namespace
}  // namespace zubbly
