// Each seed is ten minutes of one monkey's life. For a long run, see docs/testing.md.
#include "journeys/monkey.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "journeys/seed_range.h"

namespace zubbly {
namespace {

constexpr Millis lifeSpan = 10 * 60'000;
constexpr Millis hour = 60 * 60'000;

void report(const Travels& travels) {
  for (const auto& [what, count] : travels.counts) fmt::print("{:>9} {}\n", count, what);
  fmt::print("{:.2f} hours of game time, in {} different levels\n", travels.gameTime / hour,
             travels.levels.size());
}

TEST(Monkey, BreaksNothingAndAlwaysFindsTheMenuAgain) {
  const auto [first, last] = chosenSeeds({1, 4});
  Travels travels;
  for (int seed = first; seed <= last; ++seed) {
    // Written first, so that the last line before a crash names the seed to replay.
    fmt::print(stderr, "seed {}\n", seed);
    EXPECT_NO_THROW(Monkey(seed, travels).play(lifeSpan)) << "seed " << seed;
  }
  report(travels);
  if (first == last) return;

  // A monkey that never leaves the menu proves nothing.
  for (const std::string screen : {"LevelSelectScene", "InfoPanel", "ShopStore", "GameScene"}) {
    EXPECT_TRUE(travels.counts.contains("screen " + screen)) << screen;
  }
}

}  // namespace
}  // namespace zubbly
