/*
 * Plays a generated tone through the device's loopback output and measures what comes out. A test
 * starts a sound and then calls listen, which advances the device and renders the same stretch of
 * time in step. The left channel it returns is judged by its root mean square and its zero
 * crossings, while complaints about files land in the recording console.
 */
#include "platform/desktop/openal_device.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <span>

#include "platform/sandbox/scratch_folder.h"
#include "platform/sandbox/virtual_host.h"

namespace zubbly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int rate = OpenAlDevice::outputRate;
constexpr int toneHz = 441;

double loudness(std::span<const float> samples) {
  double sum = 0;
  for (const float sample : samples) sum += sample * sample;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Counts the upward zero crossings, one for each period. Over 600 ms one crossing more or less is
// about 1.7 Hz, well inside the tolerance of 5 in the tests.
double frequency(std::span<const float> samples) {
  int rises = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return rises * double{rate} / static_cast<double>(samples.size());
}

class OpenAlDeviceTest : public testing::Test {
 protected:
  // One second of a sine, a whole number of periods, so that it loops without a seam.
  void SetUp() override {
    const auto command = fmt::format(
        "sox -r {0} -n -b 16 '{1}.wav' synth 1 sine {2} vol 0.5 && lame --quiet -b 96 '{1}.wav' "
        "'{1}'",
        rate, tone.string(), toneHz);
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  // The left side of what is heard next.
  std::vector<float> listen(int ms) {
    constexpr int stepMs = 20;
    std::vector<float> left;
    for (int heard = 0; heard < ms; heard += stepMs) {
      device.advance(stepMs);
      const auto both = device.render(rate * stepMs / 1000);
      // The output is interleaved stereo, so every second sample is taken.
      for (std::size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
    }
    return left;
  }

  // The order matters: tone needs folder, and device needs console, to be built before it.
  ScratchFolder folder;
  const std::filesystem::path tone = folder.path() / "tone.mp3";
  RecordingConsole console;
  OpenAlDevice device{console, OpenAlDevice::Output::Loopback};
};

TEST_F(OpenAlDeviceTest, EachChannelHasItsOwnPitchAndVolume) {
  device.preload(tone);
  device.setPitch(32, 1.5);
  device.setVolume(32, 0.25);

  device.playEffect(3, tone);
  const auto plain = listen(600);
  EXPECT_FALSE(device.isFree(3));
  listen(500);
  EXPECT_TRUE(device.isFree(3));
  device.playEffect(32, tone);
  // At 1.5 times the pitch the one-second tone lasts about 667 ms, so these 600 ms are still full
  // of sound.
  const auto changed = listen(600);

  EXPECT_NEAR(frequency(plain), toneHz, 5);
  EXPECT_NEAR(frequency(changed), toneHz * 1.5, 5);
  EXPECT_NEAR(loudness(changed) / loudness(plain), 0.25, 0.01);
}

TEST_F(OpenAlDeviceTest, MusicLoopsWithoutAGapAndRecoversFromAStall) {
  device.playStream(1, tone, 0);
  const auto music = listen(4500);
  // Two periods, about 4.5 ms, so that even a short gap at one of the loop points pulls a window
  // below the limit.
  constexpr std::size_t window = 2 * rate / toneHz;
  for (std::size_t start = window; start + window < music.size(); start += window) {
    ASSERT_GT(loudness(std::span(music).subspan(start, window)), 0.8 * loudness(music)) << start;
  }

  // Five seconds are rendered without an advance, so the device gets no turn to keep the stream
  // going.
  device.render(5 * rate);
  EXPECT_NEAR(loudness(listen(500)), loudness(music), 0.01);
}

TEST_F(OpenAlDeviceTest, FadesScaleTheVolumeAndLeaveItAsItWas) {
  device.setVolume(1, 0.5);
  device.playStream(1, tone, 0);
  const double full = loudness(listen(400));

  device.fadeOut(1, 400);
  listen(160);
  // These 60 ms are centred on 190 ms of a 400 ms fade, where a straight line would leave 1 - 190
  // / 400 = 0.525.
  EXPECT_NEAR(loudness(listen(60)) / full, 0.5, 0.1);
  listen(300);
  EXPECT_TRUE(device.isFree(1));

  device.playStream(1, tone, 400);
  EXPECT_LT(loudness(listen(100)) / full, 0.25);
  listen(320);
  EXPECT_NEAR(loudness(listen(200)) / full, 1, 0.02);
}

TEST_F(OpenAlDeviceTest, ManyEffectsAtOnceDoNotClip) {
  for (int channel = 3; channel < 11; ++channel) device.playEffect(channel, tone);
  // Eight tones of amplitude 0.5 in step would add up to 4. The peak has to land between about 0.8
  // and 1 instead.
  EXPECT_NEAR(std::ranges::max(listen(400)), 0.9, 0.101);
}

TEST_F(OpenAlDeviceTest, SuspendingHoldsEveryChannelWhereItIs) {
  device.playStream(1, tone, 0);
  device.playEffect(3, tone);
  const double both = loudness(listen(200));

  device.setSuspended(true);
  listen(100);
  // This silence is longer than the one-second effect, so the old loudness returns only if the
  // effect was held and did not run out unheard.
  EXPECT_LT(loudness(listen(2000)), 0.001);
  device.setSuspended(false);
  EXPECT_NEAR(loudness(listen(400)) / both, 1, 0.05);
}

TEST_F(OpenAlDeviceTest, AMissingOrBrokenFileIsAConsoleLine) {
  device.playEffect(3, folder.path() / "absent.mp3");
  std::ofstream(folder.path() / "broken.mp3") << "not a sound";
  device.playStream(1, folder.path() / "broken.mp3", 0);

  EXPECT_THAT(console.lines, ElementsAre(HasSubstr("absent.mp3"), HasSubstr("broken.mp3")));
  EXPECT_TRUE(device.isFree(1));
  EXPECT_TRUE(device.isFree(3));
}

}  // namespace
}  // namespace zubbly
