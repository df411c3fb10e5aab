/*
 * Builds a note by additive synthesis or from noise, filters it if the layer asks for bands, and
 * puts a volume envelope over the result. Pitch, source and filter centres are all signals with
 * one value per frame at studioRate, so the stages can walk through them by the same index. The
 * signals stay mono and in double until shape() turns them into a recording's float samples.
 * Nothing is kept between calls, and even the noise is repeatable, so the same layer and semitones
 * give the same samples.
 */
#include "bake/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace zubbly::bake {
namespace {

using Signal = std::vector<double>;
using Pair = std::array<double, 2>;

constexpr double turn = 2 * std::numbers::pi;
// Half of a sample rate is the highest frequency it can carry, so content above this could not
// survive at shippingRate.
constexpr double highestHz = shippingRate / 2.0;
constexpr int harmonicCount = 48;

struct Partial {
  double ratio;
  double strength;
  double damping = 0;  // a second; the overtones of struck things die first
};

// A step of 2 keeps the odd harmonics alone: 1, 3, 5 and so on up to 47. With a roll-off of 1 the
// third has a strength of 1/3.
std::vector<Partial> harmonics(int step, double rollOff) {
  std::vector<Partial> partials;
  for (double n = 1; n <= harmonicCount; n += step) partials.push_back({n, std::pow(n, -rollOff)});
  return partials;
}

// Each list must rise in ratio, because oscillate() stops at the first partial that is too high.
std::vector<Partial> partialsOf(const std::string& wave) {
  if (wave == "sine") return {{1, 1}};
  if (wave == "soft") return harmonics(1, 2.2);
  if (wave == "square") return harmonics(2, 1);
  if (wave == "saw") return harmonics(1, 1);
  if (wave == "wood") return {{1, 1}, {2, 0.2, 25}, {3.93, 0.3, 70}};
  if (wave == "chime") return {{1, 1}, {1.004, 0.3}, {2, 0.3, 5}, {3.01, 0.14, 9}, {5.4, 0.12, 25}};
  if (wave == "metal") {
    return {{1, 1}, {1.48, 0.8, 2}, {2.09, 0.7, 4}, {2.76, 0.7, 7}, {3.9, 0.5, 12}, {5.4, 0.4, 20}};
  }
  fail("there is no wave \"{}\"", wave);
}

double secondsAt(std::size_t frame) {
  return static_cast<double>(frame) / studioRate;
}

// A frequency for every frame, from one number or a list that it glides through evenly.
Signal glide(const Json& value, std::size_t frames, double semitones) {
  Signal keys = value.is_array() ? value.get<Signal>() : Signal{value.get<double>()};
  // The keys must be above zero, since the glide works with the ratio of one key to the next.
  if (keys.empty() || std::ranges::min(keys) <= 0) fail("{} is no frequency", value.dump());
  const auto spans = static_cast<double>(keys.size() - 1);
  // The last key is doubled so that keys[key + 1] exists even for a single number, where the ratio
  // is then 1 and the pitch stays level.
  keys.push_back(keys.back());
  Signal hertz(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double place = spans * secondsAt(i) / secondsAt(frames);
    const auto key = static_cast<std::size_t>(place);
    // Equal times cover equal musical intervals: from 200 to 800 Hz the midpoint is 200 * 4^0.5 =
    // 400 Hz, not 500. Twelve semitones double the whole curve.
    hertz[i] = keys[key] * std::pow(keys[key + 1] / keys[key], place - std::floor(place)) *
               std::exp2(semitones / 12);
  }
  return hertz;
}

Signal noise(std::size_t frames) {
  // The length is the seed, so two noises of equal length are identical.
  std::minstd_rand random(frames);
  Signal signal(frames);
  for (double& sample : signal) sample = 2.0 * static_cast<double>(random()) / random.max() - 1;
  return signal;
}

Signal oscillate(const std::vector<Partial>& partials, const Signal& pitch, Pair vibrato) {
  const auto [vibratoHz, vibratoSemitones] = vibrato;
  Signal signal(pitch.size());
  double phase = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double time = secondsAt(i);
    const double hz =
        pitch[i] * std::exp2(vibratoSemitones * std::sin(turn * vibratoHz * time) / 12);
    for (const auto& [ratio, strength, damping] : partials) {
      // Decided anew for each frame, so a rising glide loses its upper partials one after another
      // as they pass the limit.
      if (ratio * hz > highestHz) break;
      // A damping of 25 brings a partial down to 1/e, about 37%, after 40 ms.
      signal[i] += strength * std::exp(-damping * time) * std::sin(ratio * phase);
    }
    // The phase is summed up, not computed from the time, so that a change of pitch bends the wave
    // without a jump. It is not wrapped at a full turn either: with a ratio such as 1.48 that
    // would cause a click.
    phase += turn * hz / studioRate;
  }
  return signal;
}

// A state-variable band-pass filter, which stays stable however fast its centre moves.
void addBand(Signal& sum, const Signal& source, const Signal& centre, double sharpness) {
  double bandState = 0;
  double lowState = 0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    // The tangent grows without bound towards half of studioRate, hence the cap on the centre.
    const double g = std::tan(std::numbers::pi * std::min(centre[i], highestHz) / studioRate);
    const double band = (bandState + g * (source[i] - lowState)) / (1 + g * (g + 1 / sharpness));
    bandState = 2 * band - bandState;
    lowState += 2 * g * band;
    sum[i] += band;
  }
}

Recording shape(const Signal& signal, const Json& layer) {
  const double attack = layer.value("attack", 2.0);
  const double release = layer.value("release", 12.0);
  const double halfLife = layer.value("decay", HUGE_VAL);
  const auto [tremoloHz, tremoloDepth] = layer.value("tremolo", Pair{});
  Recording recording;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double ms = 1000 * secondsAt(i);
    const double msLeft = 1000 * secondsAt(signal.size() - i);
    // The dip starts at zero and only ever lowers the volume for depths from 0 to 1: a depth of
    // 0.4 swings the gain between 1 and 0.6.
    const double dip = tremoloDepth * (1 - std::cos(turn * tremoloHz * secondsAt(i))) / 2;
    // The smallest ramp wins, so a note shorter than attack and release together never reaches
    // full volume. A decay of 100 leaves an eighth after 300 ms; the infinite default leaves the
    // gain alone.
    const double gain = std::min({1.0, ms / attack, msLeft / release}) * std::exp2(-ms / halfLife);
    recording.samples.insert(recording.samples.end(), Recording::channels,
                             static_cast<float>(signal[i] * gain * (1 - dip)));
  }
  return recording;
}

}  // namespace

Recording synthesize(const Json& layer, double semitones) {
  // The length is in milliseconds, and a fraction of a frame is dropped.
  const std::size_t frames = layer.at("length").get<std::size_t>() * studioRate / 1000;
  const std::string wave = layer.at("wave");
  // Noise reads neither pitch nor vibrato; `semitones` reaches it only through the bands.
  const Signal source =
      wave == "noise" ? noise(frames)
                      : oscillate(partialsOf(wave), glide(layer.at("pitch"), frames, semitones),
                                  layer.value("vibrato", Pair{}));
  if (!layer.contains("bands")) return shape(source, layer);

  // Only the sum of the bands is heard, without the unfiltered source, so an empty list of bands
  // gives silence.
  Signal filtered(frames);
  for (const Json& band : layer.at("bands")) {
    addBand(filtered, source, glide(band, frames, semitones), layer.value("sharpness", 4.0));
  }
  return shape(filtered, layer);
}

}  // namespace zubbly::bake
