/*
 * Plays one music track on channel 1 and sends effects to the channels from 3 up. An effect takes
 * the first free channel, gets its volume, then starts; when no channel is free it is dropped
 * without a journal entry. Each channel's volume is the music or sound volume times the master
 * volume, so every change to these ends in `applyVolumes`. A change of music waits in
 * `pendingSwitch_` while the old track fades.
 */
#include "services/audio.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "platform/audio_device.h"
#include "platform/host.h"
#include "save/database.h"

namespace zubbly {
namespace {

constexpr int musicChannel = 1;
constexpr int firstEffectChannel = 3;  // the second is held in reserve
constexpr Millis throttleTime = 20;

struct PreloadedSound {
  std::string_view key;
  std::string_view file;
};

// Keys on the left are what callers pass, files on the right are what is loaded: "btnClose" plays
// "sounds/buttonBack1.mp3". Each row is also preloaded by the constructor.
constexpr PreloadedSound sounds[] = {
    {"btnClose", "buttonBack1"},
    {"btnOpen", "buttonForward1"},
    {"btnPlay", "buttonPlay"},
    {"levelFail", "failLevel"},
    {"levelWin", "winMission"},
    {"levelWinSb1", "winSb1"},
    {"levelWinSb2", "winSb2"},
    {"levelWinSb3", "winSb3"},
    {"gameCrate", "crateSmash"},
    {"gameSlideOn", "missionBoxon"},
    {"gameSlideOff", "missionBoxoff"},
    {"gameSelect", "alienSelect"},
    {"alienDeath", "alienDeath"},
    {"alienDrop", "drop4"},
    {"comboUse", "comboUse2"},
    {"megamind", "mega2"},
    {"powerup", "power"},
};

}  // namespace

Audio::Audio(Engine& engine, AudioDevice& device, Database& database)
    : engine_(engine),
      device_(device),
      database_(database),
      volumes_(database.loadSoundInfo().value_or(SoundInfo{})),
      scope_(engine),
      pendingSwitch_(engine) {
  applyAllVolumes();
  for (const PreloadedSound& sound : sounds) device_.preload(effectFile(sound.key));
  engine.onFrame.listen(scope_, [this] { device_.advance(frameTime); });
}

void Audio::playSound(std::string_view name, std::optional<Millis> time) {
  if (time && (name == "alienDrop" || name == "alienDeath")) {
    // Both names share one last time, so a drop can silence a death. After a sound at 100, one at
    // 119 is dropped and one at 120 plays. The absolute difference lets a time that has jumped
    // back, say to 50, play as well.
    if (std::abs(*time - lastThrottleTime_) < throttleTime) return;
    lastThrottleTime_ = *time;
  }
  if (const auto channel = freeChannel()) play(*channel, name, 1);
}

void Audio::playPitched(std::string_view name, double pitch, double loudness) {
  const auto channel = freeChannel();
  if (!channel) return;
  // A later `playSound` on this channel keeps the pitch, since `play` sets only the volume.
  device_.setPitch(*channel, pitch);
  play(*channel, name, loudness);
}

void Audio::resetPitch() {
  for (int channel = firstEffectChannel; channel <= AudioDevice::channelCount; ++channel) {
    device_.setPitch(channel, 1);
  }
}

void Audio::playMusic(std::string_view name, int fade) {
  if (name.empty() || name == currentTrack_) return;
  const bool playing = !currentTrack_.empty();
  if (playing) device_.fadeOut(musicChannel, fade);
  // Drops a switch that is still waiting, so that of several requests during one fade the last one
  // wins.
  pendingSwitch_.clear();
  // With nothing playing there is no fade to wait for, so the delay is 0. The name is copied into
  // a string because the caller's view may be gone when the switch runs.
  pendingSwitch_.after(playing ? fade : 0, [this, track = std::string(name), fade] {
    currentTrack_ = track;
    device_.playStream(musicChannel, engine_.resources().path("music/" + track + ".mp3"), fade);
    engine_.host().journal.record("music", track);
  });
}

// Each volume is applied to its own channels only, so that an effect playing quietly stays quiet.
void Audio::setMusicVol(double volume) {
  volumes_.musicVol = std::clamp(volume, 0.0, 1.0);
  applyVolumes(musicChannel, musicChannel);
}

void Audio::setSoundVol(double volume) {
  volumes_.soundVol = std::clamp(volume, 0.0, 1.0);
  applyVolumes(musicChannel + 1, AudioDevice::channelCount);
}

void Audio::saveSoundInfo() {
  database_.saveSoundInfo(volumes_);
}

void Audio::duckAudio() {
  // A flag, not a write to `volumes_`, so `saveSoundInfo` cannot store the lowered value.
  ducked_ = true;
  applyAllVolumes();
}

void Audio::restoreAudio() {
  ducked_ = false;
  volumes_.masterVol = 1;
  applyAllVolumes();
}

void Audio::setSuspended(bool suspended) {
  device_.setSuspended(suspended);
}

std::optional<int> Audio::freeChannel() const {
  for (int channel = firstEffectChannel; channel <= AudioDevice::channelCount; ++channel) {
    if (device_.isFree(channel)) return channel;
  }
  return std::nullopt;
}

void Audio::play(int channel, std::string_view name, double loudness) {
  // Set anew for each play, which also wipes out the loudness of the channel's previous effect. A
  // sound volume of 0.5, ducked to 0.4, at loudness 0.5 gives 0.1.
  device_.setVolume(channel, soundVol() * masterVol() * loudness);
  device_.playEffect(channel, effectFile(name));
  engine_.host().journal.record("sound", std::string(name));
}

std::filesystem::path Audio::effectFile(std::string_view name) const {
  const auto* sound = std::ranges::find(sounds, name, &PreloadedSound::key);
  return engine_.resources().path(
      fmt::format("sounds/{}.mp3", sound == std::end(sounds) ? name : sound->file));
}

void Audio::applyAllVolumes() {
  applyVolumes(1, AudioDevice::channelCount);
}

void Audio::applyVolumes(int firstChannel, int lastChannel) {
  for (int channel = firstChannel; channel <= lastChannel; ++channel) {
    device_.setVolume(channel, (channel == musicChannel ? musicVol() : soundVol()) * masterVol());
  }
}

}  // namespace zubbly
