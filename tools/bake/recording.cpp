/*
 * Does the arithmetic of mixing on interleaved stereo samples in one float vector. Callers count
 * in frames, which are multiplied by the number of channels here, so a cut must fall on an even
 * index or left and right would swap. Gains are plain factors, which gainOf derives from decibels.
 */
#include "bake/recording.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zubbly::bake {
namespace {

constexpr double silenceDecibels = -50;
constexpr double fadedShare = 0.15;

}  // namespace

double gainOf(double decibels) {
  return std::pow(10, decibels / 20);
}

Recording Recording::fromBytes(std::string_view bytes) {
  Recording recording{std::vector<float>(bytes.size() / sizeof(float))};
  std::memcpy(recording.samples.data(), bytes.data(), recording.bytes().size());
  return recording;
}

std::string_view Recording::bytes() const {
  return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

double Recording::peak() const {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

double Recording::loudness(std::size_t window) const {
  const std::size_t count = window * channels;
  double energy = 0;
  double highest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Drops the sample that leaves the window, so one pass is enough. A sound shorter than the
    // window is still divided by the full count, as if silence followed it.
    if (i >= count) energy -= samples[i - count] * samples[i - count];
    highest = std::max(highest, energy);
  }
  return std::sqrt(highest / static_cast<double>(count));
}

void Recording::amplify(double gain) {
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

void Recording::mix(const Recording& other, std::size_t atFrame, double gain) {
  const std::size_t offset = atFrame * channels;
  samples.resize(std::max(samples.size(), offset + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) {
    samples[offset + i] += static_cast<float>(gain) * other.samples[i];
  }
}

void Recording::trim() {
  // A peak of 0.5 puts the floor at about 0.0016. In pure silence the floor is 0, which every
  // sample reaches, so nothing is cut.
  const auto isHeard = [floor = peak() * gainOf(silenceDecibels)](float sample) {
    return std::abs(sample) >= floor;
  };
  const std::size_t first = std::ranges::find_if(samples, isHeard) - samples.begin();
  const std::size_t end = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), isHeard);
  // Rounds outward to whole frames: an end of 7 becomes 8, a first of 5 becomes 4. The end is cut
  // first because both indices count from the old start.
  samples.resize(end + end % channels);
  samples.erase(samples.begin(), samples.begin() + first / channels * channels);

  const double fade = fadedShare * static_cast<double>(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= static_cast<float>(std::min(1.0, static_cast<double>(samples.size() - i) / fade));
  }
}

void Recording::wrap(std::size_t length) {
  const std::size_t count = length * channels;
  // A tail longer than the loop folds over it several times. The count is even, so each channel
  // lands on itself.
  for (std::size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
  samples.resize(count);
}

}  // namespace zubbly::bake
