// Measures how hard each level is by having two bots play it many times, and prints CSV.
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sqlite3.h>

#include <atomic>
#include <future>
#include <span>
#include <thread>

#include "bot/campaign.h"
#include "platform/desktop/desktop_host.h"
#include "platform/sandbox/headless_device.h"
#include "scenes/menu/world_list.h"

namespace zubbly {
namespace {

// The defaults choose everything: world 0 is any world, and an empty levels or player shuts
// nothing out. An empty assets means the game's own resources.
struct Options {
  int attempts = 100;
  std::uint64_t seed = 1;
  int world = 0;
  std::vector<std::string> levels;
  std::string player;
  std::string assets;
  bool everyAttempt = false;
  bool campaign = false;
  // hardware_concurrency() may answer 0 when it cannot tell, and without a worker no trial would
  // be run.
  unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
};

const char* nameOf(Skill skill) {
  return skill == Skill::Skilled ? "skilled" : "random";
}

bool isChosen(const Options& options, LevelId id) {
  // Both filters must agree: world 3 with the levels 1-5 and 3-12 leaves 3-12.
  if (options.world != 0 && id.world != options.world) return false;
  return options.levels.empty() ||
         std::ranges::count(options.levels, fmt::format("{}-{}", id.world, id.level)) > 0;
}

// An attempt's seed depends on nothing but the run's, the level and its own number.
std::vector<Trial> plan(const Options& options) {
  const auto resources = findResources();
  const std::filesystem::path levels = options.assets.empty() ? resources.string() : options.assets;
  std::vector<Trial> trials;
  for (const LevelId id : listLevels(levels)) {
    if (!isChosen(options, id)) continue;
    // Trials are laid out by level, then player, then attempt. playtest() relies on these unbroken
    // blocks of options.attempts when it sums up.
    for (const Skill skill : {Skill::Skilled, Skill::Random}) {
      if (!options.player.empty() && options.player != nameOf(skill)) continue;
      // The stream number is unique to a level: the last of world 1 gives 2 * levelsPerWorld, and
      // the first of world 2 one more. The generator starts afresh for each player, so both get
      // the same seeds.
      Random seeds(options.seed, id.world * levelsPerWorld + id.level);
      for (int attempt = 0; attempt < options.attempts; ++attempt) {
        trials.push_back({id, skill, seeds.next(), resources, levels});
      }
    }
  }
  if (trials.empty()) throw std::runtime_error("there is no such level");
  return trials;
}

std::vector<AttemptResult> runAll(const std::vector<Trial>& trials, unsigned jobs) {
  // Sized before the threads start and not resized while they run. Each index goes to one worker,
  // so the writes need no lock.
  std::vector<AttemptResult> results(trials.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic increment hands out the next trial, so a worker with short games simply takes
    // more of them. It stops at the first index past the end.
    for (std::size_t i = next++; i < trials.size(); i = next++) {
      results[i] = runTrial(trials[i]);
      // Progress goes to the error stream, which keeps the CSV on standard output whole. The
      // number is the index just finished, and others before it may still be running.
      if (i % 100 == 0) fmt::print(stderr, "\r{} of {} attempts", i, trials.size());
    }
  };
  std::vector<std::future<void>> workers;
  while (workers.size() < jobs) workers.push_back(std::async(std::launch::async, work));
  // get() passes on an exception from a worker. The futures come from std::async, so their
  // destructors still wait for the other threads before trials and results go away.
  for (auto& worker : workers) worker.get();
  fmt::print(stderr, "\r{0} of {0} attempts\n", trials.size());
  return results;
}

void printSummary(const Trial& trial, std::span<AttemptResult> results) {
  // Sorts the caller's results in place, so after this they no longer line up with their trials.
  // The median is the element at size / 2: of 100 attempts, the 51st from the lowest score.
  std::ranges::sort(results, {}, &AttemptResult::score);
  fmt::print("{},{},{},{},{},{},{},{}\n", trial.id.world, trial.id.level, nameOf(trial.skill),
             results.size(), std::ranges::count(results, Ending::Won, &AttemptResult::ending),
             std::ranges::count(results, Ending::Stuck, &AttemptResult::ending),
             results[results.size() / 2].score,
             std::ranges::count(results, maxStars, &AttemptResult::stars));
}

void printAttempt(const Trial& trial, const AttemptResult& result) {
  // The format {:d} prints the two truth values as 1 or 0. The columns must keep the order of the
  // heading in playtest().
  fmt::print("{},{},{},{},{:d},{:d},{},{},{}\n", trial.id.world, trial.id.level,
             nameOf(trial.skill), trial.seed, result.ending == Ending::Won,
             result.ending == Ending::Stuck, result.movesUsed, result.score, result.stars);
}

void playCampaign(std::uint64_t seed) {
  constexpr Millis hour = 3'600'000;
  HeadlessDevice device(findResources());
  // One simulation serves the whole campaign, so hearts, stars and scores carry over from level to
  // level, unlike in runTrial().
  Simulation simulation({.folders = device.folders, .seed = seed}, device.console, device.graphics);
  simulation.game.start();
  Campaign campaign(simulation, seed);
  const std::vector<LevelId> levels = listLevels(device.folders.resources);
  campaign.winEverything(levels, [&](LevelId id) {
    fmt::print(stderr, "\rWon level {}-{:<2} after {} attempts in all", id.world, id.level,
               campaign.attempts());
  });
  fmt::print(stderr, "\n");
  // The hours are read from the engine's clock, so they tell of time in the game and not of how
  // long the run took.
  fmt::print("{} levels won in {} attempts and {:.1f} hours of play, with {} stars\n",
             levels.size(), campaign.attempts(), simulation.game.engine.now() / hour,
             starTotal(loadAllScores(simulation.game.services.database)));
}

// Every attempt keeps a save database of its own. SQLite counts the memory of them all under one
// lock for the whole process, which kept the threads waiting on each other for most of a run. It
// has to be told before it starts.
void stopCountingDatabaseMemory() {
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

void playtest(const Options& options) {
  const std::vector<Trial> trials = plan(options);
  // Not const, because printSummary() sorts its share.
  std::vector<AttemptResult> results = runAll(trials, options.jobs);
  if (options.everyAttempt) {
    fmt::print("world,level,player,seed,won,stuck,moves,score,stars\n");
    // Trial and result share an index, so the rows come out in the planned order whichever thread
    // finished first.
    for (std::size_t i = 0; i < trials.size(); ++i) printAttempt(trials[i], results[i]);
    return;
  }
  fmt::print("world,level,player,attempts,wins,stuck,median_score,three_stars\n");
  // A step covers one level and one player: with 100 attempts, the results 0 to 99, then 100 to
  // 199. The first trial of a block stands for the rest, as they differ in nothing but the seed.
  for (std::size_t i = 0; i < trials.size(); i += options.attempts) {
    printSummary(trials[i], std::span(results).subspan(i, options.attempts));
  }
}

}  // namespace
}  // namespace zubbly

int main(int argc, char** argv) {
  // Has to come before a database is opened or a thread started, because SQLite refuses this
  // setting once it is initialised.
  zubbly::stopCountingDatabaseMemory();
  zubbly::Options options;
  CLI::App app("Plays Zubbly's levels with a skilled and a random player, and prints CSV.");
  app.add_option("--attempts", options.attempts, "For each level and player")
      ->check(CLI::PositiveNumber);
  app.add_option("--seed", options.seed, "The seed of the whole run");
  app.add_option("--world", options.world, "Only this world");
  app.add_option("--levels", options.levels, "Only these levels, such as 1-5,3-12")->delimiter(',');
  app.add_option("--player", options.player, "Only this player")
      ->check(CLI::IsMember({"skilled", "random"}));
  app.add_option("--assets", options.assets, "Play the files of DIR/levels/, unbaked")
      ->type_name("DIR");
  app.add_flag("--every-attempt", options.everyAttempt, "A row for each attempt");
  app.add_flag("--campaign", options.campaign, "Instead, play from a new save until all is won");
  app.add_option("--jobs", options.jobs, "How many threads")->check(CLI::PositiveNumber);
  // Returns from main by itself on a bad option or a call for help.
  CLI11_PARSE(app, argc, argv);

  try {
    if (options.campaign) {
      // The campaign takes nothing but the seed; the choice of levels, player, assets and jobs has
      // no effect on it.
      zubbly::playCampaign(options.seed);
    } else {
      zubbly::playtest(options);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "zubbly-playtest: {}\n", error.what());
    return 1;
  }
}
