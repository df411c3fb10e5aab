// Music and sound effects: one looping track at a time, and effects on whichever channel is free.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scope.h"
#include "save/records.h"

namespace zubbly {

class AudioDevice;
class Database;
class Engine;

// A missing file is a ResourceError, whether or not there is a device to play it on.
class Audio {
 public:
  static constexpr int defaultMusicFade = 400;

  // Applies the saved volumes and preloads the effects that play often.
  Audio(Engine& engine, AudioDevice& device, Database& database);

  // `name` is the key of a preloaded effect or the name of a file in "sounds/". Given the time in
  // ms, "alienDrop" and "alienDeath" keep 20 ms apart, so that one frame's landings sound once.
  void playSound(std::string_view name, std::optional<Millis> time = {});
  // The pitch stays on the channel until `resetPitch`; `loudness` holds for this one play.
  void playPitched(std::string_view name, double pitch, double loudness = 1);
  void resetPitch();

  // Fades the old track out and then the new one in, each over `fade` ms.
  void playMusic(std::string_view name, int fade = defaultMusicFade);

  double musicVol() const { return volumes_.musicVol; }
  double soundVol() const { return volumes_.soundVol; }
  double masterVol() const { return ducked_ ? duckedVolume : volumes_.masterVol; }
  // Heard at once, and kept by `saveSoundInfo`.
  void setMusicVol(double volume);
  void setSoundVol(double volume);
  void saveSoundInfo();

  // Turns everything down under the pause panel. The lowered volume is never saved.
  void duckAudio();
  void restoreAudio();

  void setSuspended(bool suspended);

 private:
  static constexpr double duckedVolume = 0.4;

  std::optional<int> freeChannel() const;
  void play(int channel, std::string_view name, double loudness);
  std::filesystem::path effectFile(std::string_view name) const;
  void applyVolumes(int firstChannel, int lastChannel);
  void applyAllVolumes();

  Engine& engine_;
  AudioDevice& device_;
  Database& database_;
  SoundInfo volumes_;
  bool ducked_ = false;
  Millis lastThrottleTime_ = 0;
  std::string currentTrack_;
  Scope scope_;
  Scope pendingSwitch_;
};

}  // namespace zubbly
