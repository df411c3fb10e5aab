// The baked sounds, as the game's own decoder hears them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/desktop/mp3_reader.h"
#include "platform/desktop/openal_device.h"

namespace zubbly {
namespace {

using Samples = std::span<const std::int16_t>;

// These effects must also start promptly and last less than 1.5 seconds; the others only have to
// be audible and unclipped.
constexpr std::array boardEffects{
    "alienSelect", "alienDeath", "drop4",    "crateSmash", "comboUse2", "mega2",  "power",
    "shieldMetal", "teleport",   "zb-boss",  "miniSave",   "fathurt",   "mcCute", "doubleP",
    "chomp",       "chomp4",     "bossHurt", "ai3",        "ai4",       "ai5",    "ai6"};
constexpr std::array otherEffects{"buttonBack1", "buttonForward1", "buttonPlay",    "failLevel",
                                  "winMission",  "winSb1",         "winSb2",        "winSb3",
                                  "winSb4",      "missionBoxon",   "missionBoxoff", "newLife",
                                  "unlockLevel", "unlockWorld"};
constexpr std::array tracks{"zbTheme",   "alienIntro",    "alienIntro2", "1zbTimed",
                            "6zbPoints", "5zbShiledboss", "2zbTarget",   "3zbDrop"};

constexpr std::size_t channels = 2;

// Multiplying by the channels last keeps the count even, so a cut never parts a left sample from
// its right one.
constexpr std::size_t samplesIn(std::size_t ms) {
  return ms * OpenAlDevice::outputRate / 1000 * channels;
}

// Decodes a whole file and checks that it is stereo at the device's rate, as samplesIn takes for
// granted.
std::vector<std::int16_t> decode(const std::string& folder, const std::string& name) {
  Mp3Reader reader(std::filesystem::path(ZUBBLY_RESOURCES) / folder / (name + ".mp3"));
  EXPECT_EQ(reader.rate(), OpenAlDevice::outputRate);
  EXPECT_TRUE(reader.stereo());
  return reader.readAll();
}

// Relative to 16-bit full scale: 32768 is 0 dB, half of it about -6, and silence is minus
// infinity, which fails any lower bound.
double decibels(double amplitude) {
  return 20 * std::log10(amplitude / 32768);
}

// Needs at least one sample. The lowest is negated as an int, since 32768 does not fit into 16
// bits.
double peak(Samples samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return decibels(std::max<int>(-lowest, highest));
}

double loudness(Samples samples) {
  double sum = 0;
  for (const double sample : samples) sum += sample * sample;
  return decibels(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Compares each sample with the one a whole pair earlier, so left is measured against left and
// right against right.
int largestStep(Samples samples) {
  int step = 0;
  for (std::size_t i = channels; i < samples.size(); ++i) {
    step = std::max(step, std::abs(samples[i] - samples[i - channels]));
  }
  return step;
}

void expectAudibleAndUnclipped(Samples samples) {
  // The peak must stay below about 29200 of 32768, and the root mean square above about 1300.
  EXPECT_LT(peak(samples), -1);
  EXPECT_GT(loudness(samples), -28);
}

TEST(ShippedSounds, EveryEffectIsAudibleAndThoseOfTheBoardArePrompt) {
  for (const char* name : otherEffects) {
    SCOPED_TRACE(name);
    expectAudibleAndUnclipped(decode("sounds", name));
  }
  for (const char* name : boardEffects) {
    SCOPED_TRACE(name);
    const auto samples = decode("sounds", name);
    expectAudibleAndUnclipped(samples);
    // Twenty decibels are a factor of ten, so the first 15 ms must already reach a tenth of the
    // effect's peak.
    EXPECT_GT(peak(Samples(samples).first(samplesIn(15))), peak(samples) - 20);
    EXPECT_LT(samples.size(), samplesIn(1500));
  }
}

TEST(ShippedSounds, TracksAreLongLevelWithEachOtherAndLoopSeamlessly) {
  std::vector<double> levels;
  for (const char* name : tracks) {
    SCOPED_TRACE(name);
    const auto samples = decode("music", name);
    const Samples track = samples;
    ASSERT_GE(track.size(), samplesIn(45'000));
    expectAudibleAndUnclipped(track);
    levels.push_back(loudness(track));

    // Padding would be silence at either end, and a tail cut off would be a step between them.
    EXPECT_GT(loudness(track.first(samplesIn(5))), -55);
    EXPECT_GT(loudness(track.last(samplesIn(5))), -55);
    // The last pair and then the first, as they follow each other in a loop. The step between them
    // may be no larger than those within the last 50 ms.
    const std::array seam{track.end()[-2], track.end()[-1], track[0], track[1]};
    EXPECT_LE(largestStep(seam), largestStep(track.last(samplesIn(50))));
  }
  // Less than 3 dB between the loudest track and the softest is a factor of about 1.4 in
  // amplitude.
  EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 3);
}

}  // namespace
}  // namespace zubbly
