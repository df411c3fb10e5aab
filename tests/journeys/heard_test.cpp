// What comes out of the speakers while the game is played, mixed by the real sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bot/campaign.h"
#include "platform/desktop/openal_device.h"
#include "platform/sandbox/headless_device.h"

namespace zubbly {
namespace {

constexpr int rate = OpenAlDevice::outputRate;

// Mixes, frame by frame, as much as the game has played.
class Microphone final : public AudioDevice {
 public:
  // Loopback hands the mixed sound to render() instead of to the speakers.
  explicit Microphone(Console& console) : device_(console, OpenAlDevice::Output::Loopback) {}

  void preload(const std::filesystem::path& file) override { device_.preload(file); }
  void playEffect(int channel, const std::filesystem::path& file) override {
    device_.playEffect(channel, file);
  }
  void playStream(int channel, const std::filesystem::path& file, double fadeMs) override {
    device_.playStream(channel, file, fadeMs);
  }
  void fadeOut(int channel, double fadeMs) override { device_.fadeOut(channel, fadeMs); }
  bool isFree(int channel) const override { return device_.isFree(channel); }
  void setVolume(int channel, double volume) override { device_.setVolume(channel, volume); }
  void setPitch(int channel, double pitch) override { device_.setPitch(channel, pitch); }
  void setSuspended(bool suspended) override { device_.setSuspended(suspended); }
  // The device moves on first, then the same span is mixed. Frames are whole, so the fraction is
  // carried over: at a rate of 44100, a step of 16.7 ms owes 736.47 frames, of which 736 are
  // rendered and 0.47 waits for the next step.
  void advance(double elapsedMs) override {
    device_.advance(elapsedMs);
    owed_ += elapsedMs * rate / 1000;
    const auto frames = static_cast<int>(owed_);
    owed_ -= frames;
    const auto mixed = device_.render(frames);
    heard.insert(heard.end(), mixed.begin(), mixed.end());
  }

  std::vector<float> heard;  // left and right interleaved; full scale is 1

 private:
  OpenAlDevice device_;
  double owed_ = 0;
};

// Full scale, 1, gives 0; half of it gives about -6; silence gives minus infinity.
double decibels(double amplitude) {
  return 20 * std::log10(amplitude);
}

TEST(Heard, TheIntroAndTheFirstLevelsNeverClipAtTheStartingVolumes) {
  HeadlessDevice device(ZUBBLY_RESOURCES);
  // Declared before the game, which holds a pointer to it, and so destroyed after it.
  Microphone microphone(device.console);
  Simulation game({.folders = device.folders, .real = {.audio = &microphone}}, device.console,
                  device.graphics);
  game.game.start();
  Campaign campaign(game, 1);
  campaign.winFirstLevel();
  campaign.win({1, 2});

  const auto& heard = microphone.heard;
  // Two samples make a frame, so this asks for more than a minute of sound. It also keeps the mean
  // below from dividing by zero.
  ASSERT_GT(heard.size(), 2u * 60 * rate);
  double energy = 0;
  for (const float sample : heard) energy += sample * sample;
  const double loudness = decibels(std::sqrt(energy / static_cast<double>(heard.size())));
  const auto [lowest, highest] = std::ranges::minmax(heard);
  // The wave may swing further down than up, so both directions count.
  const double peak = decibels(std::max(-lowest, highest));
  // The peak must stay below about 0.89 of full scale, and the root mean square above about 0.016,
  // so that near silence fails too.
  EXPECT_LT(peak, -1);
  EXPECT_GT(loudness, -36);
}

}  // namespace
}  // namespace zubbly
