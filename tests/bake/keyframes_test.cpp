/*
 * Samples one animation channel per row, at a time from 0 to 1, and compares the result as JSON.
 */
#include "bake/keyframes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zubbly::bake {
namespace {

using Json = nlohmann::ordered_json;

TEST(Keyframes, BlendsWhatCanBeBlendedAndHoldsTheRest) {
  // Unnumbered keys are spread evenly: [0, 10, 0] has 10 at 0.5, so 0.75 gives 5. An easing
  // belongs to the key it leads to. 0.7 - 0.4 falls just short of 0.3, yet must reach that key.
  const struct {
    const char* channel;
    double time;
    const char* value;
  } cases[]{
      {"[0, 10, 0]", 0.75, "5"},
      {R"({"1": 9, "0.5": 3})", 0.2, "3"},
      {R"([0, [8, "inQuad"]])", 0.5, "2"},
      {R"([0, [8, "outQuad"]])", 0.5, "6"},
      {R"([0, [8, "inOutQuad"]])", 0.75, "7"},
      {R"({"0": 0, "0.3": [1, "hold"]})", 0.7 - 0.4, "1"},
      {R"(["#000000", "#80ff02"])", 0.5, R"("#408001")"},
      {R"(["M0-2L4,4", "M2 2 L4 8"])", 0.5, R"("M1.0000 0.0000L4.0000 6.0000")"},
      {R"(["#mouth1", "#mouth2"])", 0.9, R"("#mouth1")"},
  };
  for (const auto& [channel, time, value] : cases) {
    EXPECT_EQ(valueAt(Json::parse(channel), time, "linear"), Json::parse(value)) << channel;
  }
}

}  // namespace
}  // namespace zubbly::bake
