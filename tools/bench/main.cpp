// Measures the game beside a bare SDL loop and prints the figures against their limits.
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "gauges.h"

namespace zubbly {
namespace {

using Figures = std::map<std::string, double>;

constexpr const char* bareProgram = "zubbly-bench-bare";
constexpr const char* gameProgram = "zubbly-bench-game";
constexpr int starts = 9;
// What the allocator keeps or returns by chance.
constexpr double memoryNoise = 2;

Figures run(const std::string& program, const char* argument = "") {
  const double launchedAt = wallMs();
  FILE* const output = popen(fmt::format("exec ./{} {}", program, argument).c_str(), "r");
  if (!output) throw std::runtime_error("cannot start " + program);
  Figures figures;
  char name[32];
  for (double figure = 0; std::fscanf(output, "%31s %lf", name, &figure) == 2;) {
    figures[name] = figure;
  }
  if (pclose(output) != 0) throw std::runtime_error(program + " failed");
  figures["start"] = figures.at("firstPictureAt") - launchedAt;
  return figures;
}

// The starts take turns, so that a busy moment of the machine falls on both programs.
std::pair<Figures, Figures> measure() {
  std::vector<double> bareStarts;
  std::vector<double> gameStarts;
  for (int i = 0; i < starts; ++i) {
    bareStarts.push_back(run(bareProgram, "start").at("start"));
    gameStarts.push_back(run(gameProgram, "start").at("start"));
  }
  Figures bare = run(bareProgram);
  Figures game = run(gameProgram);
  bare["start"] = median(bareStarts);
  game["start"] = median(gameStarts);
  return {bare, game};
}

// Answers whether every limit is kept.
bool compare(const Figures& bare, const Figures& game) {
  bool allKept = true;
  // Beside the bare loop's figure of the same name, or of the one named.
  const auto row = [&](const char* title, const char* name, double limit,
                       const std::string& after = "", const char* beside = nullptr) {
    const bool kept = game.at(name) <= limit;
    const char* const own = beside ? beside : name;
    const std::string yardstick = bare.contains(own) ? fmt::format("{:.1f}", bare.at(own)) : "";
    fmt::print("{:<52}{:>10}{:>8.1f}{:>9.1f}  {:<6}{}\n", title, yardstick, game.at(name), limit,
               kept ? "ok" : "OVER", after);
    allKept = allKept && kept;
  };
  // Processor use while nothing is touched, as a share of the bare loop's, which draws all along.
  const auto share = [&](const char* title, const char* name, double most) {
    const double loop = bare.at("untouched");
    row(title, name, loop * most,
        fmt::format("{:.2f} x the loop, at most {:.2f} x", game.at(name) / loop, most),
        "untouched");
  };
  fmt::print("{:<52}{:>10}{:>8}{:>9}\n", "", "bare loop", "game", "at most");
  row("a frame of a full board in motion, ms", "frame", 2 * bare.at("frame"));
  row("  its processor time, ms", "frameProcessor", 2 * bare.at("frameProcessor"));
  fmt::print("processor use when untouched, % of a core:\n");
  share("  a board", "untouched", 0.1);
  share("  main menu, first visit, the hand showing", "menuWithHand", 0.3);
  share("  main menu, hand already seen", "menu", 0.2);
  share("  a tutorial level, its hand moving", "tutorial", 0.25);
  share("  world 1's map, scenery playing", "map", 0.15);
  row("processor use when minimised, % of a core", "minimised", 1);
  row("start to first picture, ms", "start", bare.at("start") + 200);
  row("memory in a level, MiB", "memory", bare.at("memory") + 80);
  row("  its growth over 200 scene changes, MiB", "growth", memoryNoise);
  row("longest frame in a scene change, ms", "longestFrame", 50);
  return allKept;
}

}  // namespace
}  // namespace zubbly

int main() {
  // Waiting for the monitor is no work. Sound is mixed but not heard, and the keyring left alone.
  setenv("SDL_RENDER_VSYNC", "0", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  try {
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    const auto [bare, game] = zubbly::measure();
    return zubbly::compare(bare, game) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zubbly-bench: {}\n", error.what());
    return 2;
  }
}
