/*
 * Builds effects from layers and looping tracks from scores. The prepare functions read their
 * scores up front and return a function that creates its own Studio, mixes or plays at the studio
 * rate, masters down to the shipping rate and encodes. Loudness is set last, because trimming or
 * wrapping afterwards would shift it.
 */
#include <algorithm>
#include <cmath>

#include "bake/job.h"
#include "bake/studio.h"
#include "bake/synth.h"

namespace zubbly::bake {
namespace {

// Levels are decibels below full scale.
constexpr double trackLoudness = -21;
constexpr double ceiling = -2;  // MP3 coding overshoots a little
// About as long as the ear takes to judge how loud a short sound is.
constexpr std::size_t effectWindow = shippingRate / 10;

constexpr std::array layerKeys{"score", "tune",    "wave",    "length",  "pitch", "attack",
                               "decay", "release", "vibrato", "tremolo", "bands", "sharpness",
                               "at",    "level",   "notes",   "every"};

std::string readScore(const Json& name, const Order& order) {
  return readFile(order.recipe.parent_path() / name.get<std::string>());
}

// The smaller gain wins, so a sound with high peaks ends up quieter than asked rather than above
// the ceiling. For -21 dB a loudness of 0.05 asks for a gain of 1.78, but a peak of 0.5 allows
// only 1.59.
void setLoudness(Recording& sound, double decibels, std::size_t window) {
  sound.amplify(
      std::min(gainOf(decibels) / sound.loudness(window), gainOf(ceiling) / sound.peak()));
}

void addLayer(Recording& mix, const Json& layer, const Studio& studio) {
  double startMs = layer.value("at", 0.0);
  // A layer without notes sounds once, unshifted. For a score the values are ignored and only
  // their count matters.
  for (const double semitones : layer.value("notes", std::vector{0.0})) {
    Recording note = layer.contains("score")
                         ? studio.perform(layer["score"].get<std::string>(), layer.at("tune")).sound
                         : synthesize(layer, semitones);
    if (note.peak() == 0) fail("a layer is silent");
    if (layer.contains("score")) note.trim();
    // Dividing by the peak makes the level that of the note's own peak: -6 gives about 0.5. The
    // peak is read after the trim, whose fade may lower it.
    mix.mix(note, std::lround(startMs * studioRate / 1000),
            gainOf(layer.value("level", 0.0)) / note.peak());
    startMs += layer.value("every", 0.0);
  }
}

}  // namespace

Work prepareEffect(const Order& order, Sources&) {
  Json effect = order.entry;
  for (Json& layer : effect.at("layers")) {
    for (const auto& [key, value] : layer.items()) {
      if (std::ranges::count(layerKeys, key) == 0) fail("a layer has no key \"{}\"", key);
    }
    // The text of the score replaces its file name, so the description returned below changes with
    // the music and addLayer can play it directly.
    if (layer.contains("score")) layer["score"] = readScore(layer["score"], order);
  }
  return {effect.dump(), [effect, name = order.name] {
            const Studio studio;
            Recording mix;
            for (const Json& layer : effect["layers"]) addLayer(mix, layer, studio);
            Recording sound = studio.master(mix, effect.value("reverb", 0));
            sound.trim();
            setLoudness(sound, effect.at("loudness"), effectWindow);
            return Outputs{{name, studio.encodeMp3(sound)}};
          }};
}

Work prepareTrack(const Order& order, Sources&) {
  const std::string score = readScore(order.entry, order);
  return {score, [score, name = order.name] {
            const Studio studio;
            const Performance performance = studio.perform(score, 1);
            Recording sound = studio.master(performance.sound, 0);
            // The length counts frames at the shipping rate, so this must follow master: 8 seconds
            // make 176400. A trim would break the loop, which has to last exactly as long as
            // written.
            sound.wrap(std::lround(performance.seconds * shippingRate));
            setLoudness(sound, trackLoudness, sound.frames());
            return Outputs{{name, studio.encodeMp3(sound)}};
          }};
}

}  // namespace zubbly::bake
