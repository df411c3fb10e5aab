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
  const auto row = [&](const char* title, const char* name, double limit) {
    const bool kept = game.at(name) <= limit;
    const std::string yardstick = bare.contains(name) ? fmt::format("{:.1f}", bare.at(name)) : "";
    fmt::print("{:<52}{:>10}{:>8.1f}{:>9.1f}  {}\n", title, yardstick, game.at(name), limit,
               kept ? "ok" : "OVER");
    allKept = allKept && kept;
  };
  fmt::print("{:<52}{:>10}{:>8}{:>9}\n", "", "bare loop", "game", "at most");
  row("a frame of a full board in motion, ms", "frame", 2 * bare.at("frame"));
  row("  its processor time, ms", "frameProcessor", 2 * bare.at("frameProcessor"));
  row("processor use on an untouched board, % of a core", "untouched", bare.at("untouched") / 5);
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
