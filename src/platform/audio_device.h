// Numbered channels that play sound files, each at its own volume and pitch.
#pragma once

#include <filesystem>

namespace zubbly {

// Channels count from 1. A file that cannot be played leaves its channel free.
class AudioDevice {
 public:
  static constexpr int channelCount = 32;

  virtual ~AudioDevice() = default;

  // Keeps an effect in memory for the whole run. Any other is loaded for one play.
  virtual void preload(const std::filesystem::path& file) = 0;
  virtual void playEffect(int channel, const std::filesystem::path& file) = 0;
  // Streams a track in an endless loop, fading it in.
  virtual void playStream(int channel, const std::filesystem::path& file, double fadeMs) = 0;
  // Fades the channel to silence and then stops it. Its volume setting is left alone.
  virtual void fadeOut(int channel, double fadeMs) = 0;
  virtual bool isFree(int channel) const = 0;

  // Both stay with the channel from one sound to the next.
  virtual void setVolume(int channel, double volume) = 0;
  virtual void setPitch(int channel, double pitch) = 0;

  // Holds every channel where it is while the game is in the background.
  virtual void setSuspended(bool suspended) = 0;
  // Moves fades on, feeds streams and releases what has ended. Called once a frame.
  virtual void advance(double elapsedMs) = 0;
};

}  // namespace zubbly
