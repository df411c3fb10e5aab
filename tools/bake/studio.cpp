/*
 * Drives abc2midi, FluidSynth, mftext, SoX and LAME, which pass their work on as files in the
 * scratch folder. The file names are fixed, so a later call overwrites the files of an earlier
 * one, and two threads must not share a Studio. Raw files hold 32-bit float stereo, the layout of
 * a Recording; they have no header, so writer and reader must agree on the rate.
 */
#include "bake/studio.h"

#include <fmt/ranges.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

namespace zubbly::bake {
namespace {

using Command = std::vector<std::string>;

constexpr const char* soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double ticksPerBeat = 480;
// SoX clips whatever passes full scale on its way through.
constexpr double masteringPeak = 0.25;

Command operator+(Command command, const Command& more) {
  command.insert(command.end(), more.begin(), more.end());
  return command;
}

Command rawFile(const char* name, int rate) {
  return {"-t", "f32", "-c", "2", "-r", std::to_string(rate), name};
}

std::vector<double> numbersIn(const std::string& text, const char* pattern) {
  const std::regex expression(pattern);
  std::vector<double> numbers;
  std::istringstream lines(text);
  std::smatch match;
  for (std::string line; std::getline(lines, line);) {
    // Only lines that match as a whole count, and each gives its first group.
    if (std::regex_match(line, match, expression)) numbers.push_back(std::stod(match[1]));
  }
  return numbers;
}

double writtenSeconds(const std::string& midiListing) {
  const auto tempos = numbersIn(midiListing, R"(Time=\d+ +Tempo, .*=(\d+))");
  const auto ends = numbersIn(midiListing, R"(Time=(\d+) +Meta event, end of track)");
  if (tempos.size() != 1 || ends.empty()) fail("a tune has exactly one tempo");
  // The tempo is in microseconds per beat. An end at tick 15361 rounds to 32 beats, which at a
  // tempo of 500000 last 16 seconds. With a second tempo this product would be wrong.
  return std::round(std::ranges::max(ends) / ticksPerBeat) * tempos.front() / 1e6;
}

}  // namespace

Performance Studio::perform(std::string_view abc, int tune) const {
  writeFile(folder_.path() / "score.abc", abc);
  const std::string remarks =
      run({"abc2midi", "score.abc", std::to_string(tune), "-o", "score.mid"});
  if (std::smatch match; std::regex_search(remarks, match, std::regex("(Warning|Error).*"))) {
    fail("{}", match.str());
  }
  // Without its instruments FluidSynth would quietly play on others.
  if (!std::filesystem::exists(soundFont)) fail("{} is not installed", soundFont);
  run(Command{"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1"} +
      Command{"-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.width=0.9"} +
      Command{"-r", std::to_string(studioRate), "-T", "raw", "-O", "float", "-F", "played.raw"} +
      Command{soundFont, "score.mid"});
  // The seconds come from the MIDI file, since the played sound also holds the tails.
  return {Recording::fromBytes(readFile(folder_.path() / "played.raw")),
          writtenSeconds(run({"mftext", "score.mid"}))};
}

Recording Studio::master(Recording sound, int reverb) const {
  if (sound.peak() == 0) fail("it is silent");
  // The level of the input is lost here, so callers set the loudness afterwards.
  sound.amplify(masteringPeak / sound.peak());
  writeFile(folder_.path() / "mix.raw", sound.bytes());
  // Two seconds of silence at the end give the reverb room to ring out.
  Command effects{"pad", "0", "2", "highpass", "45"};
  if (reverb > 0) effects = effects + Command{"reverb", std::to_string(reverb), "60", "55"};
  run(Command{"sox", "-R"} + rawFile("mix.raw", studioRate) + rawFile("master.raw", shippingRate) +
      effects);
  return Recording::fromBytes(readFile(folder_.path() / "master.raw"));
}

// LAME notes its padding in the first frame, which is how the game's decoder can leave it out.
std::string Studio::encodeMp3(const Recording& sound) const {
  writeFile(folder_.path() / "final.raw", sound.bytes());
  // Without dither the samples are just rounded to 16 bits. Whatever passes full scale is clipped,
  // so the peak must be below it by now.
  run(Command{"sox", "-D"} + rawFile("final.raw", shippingRate) + Command{"-b", "16", "final.wav"});
  run({"lame", "--quiet", "--noreplaygain", "-b", "112", "final.wav", "final.mp3"});
  return readFile(folder_.path() / "final.mp3");
}

// Starts the program without a shell, so words need no quoting, and in the scratch folder, so bare
// file names work. What it writes to standard error appears only in the message of a failure.
std::string Studio::run(const Command& command) const {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  // The list must end in null. The words still belong to the command, which outlives the call.
  arguments.push_back(nullptr);

  g_autofree char* output = nullptr;
  g_autofree char* complaints = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  if (!g_spawn_sync(folder_.path().c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                    nullptr, &output, &complaints, &status, &error)) {
    fail("{}", error->message);
  }
  if (status != 0) fail("{} failed: {}{}", fmt::join(command, " "), output, complaints);
  return output;
}

}  // namespace zubbly::bake
