// Stereo sound in memory, and the little arithmetic that mixing it needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zubbly::bake {

// Sounds are made at twice the rate they ship at, which keeps cymbals from aliasing.
inline constexpr int studioRate = 44100;
inline constexpr int shippingRate = 22050;

double gainOf(double decibels);

struct Recording {
  static constexpr std::size_t channels = 2;

  // Left and right interleaved; full scale is 1.
  std::vector<float> samples;

  static Recording fromBytes(std::string_view bytes);
  std::string_view bytes() const;

  std::size_t frames() const { return samples.size() / channels; }
  double peak() const;
  // The root mean square of the loudest stretch of so many frames.
  double loudness(std::size_t window) const;

  void amplify(double gain);
  // Grows to hold all of `other`.
  void mix(const Recording& other, std::size_t atFrame, double gain);
  // Cuts off what is far below the peak at both ends, and fades the new end out.
  void trim();
  // Cuts to `length` frames and lays what rang on beyond them over the start.
  void wrap(std::size_t length);
};

}  // namespace zubbly::bake
