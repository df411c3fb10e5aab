// Lets a seeded test run for longer, or replay one seed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zubbly {

struct SeedRange {
  int first = 1;
  int last = 1;
};

// ZUBBLY_SEEDS, as "17" or "1-600", takes the place of the test's own short range.
inline SeedRange chosenSeeds(SeedRange shortRun) {
  const char* const text = std::getenv("ZUBBLY_SEEDS");
  if (!text) return shortRun;
  SeedRange range;
  const int numbers = std::sscanf(text, "%d-%d", &range.first, &range.last);
  if (numbers == 1) range.last = range.first;
  if (numbers < 1 || range.last < range.first) {
    throw std::invalid_argument("ZUBBLY_SEEDS is neither N nor FIRST-LAST: " + std::string(text));
  }
  return range;
}

}  // namespace zubbly
