// Sound through OpenAL Soft. Without a sound card it says so once and stays silent.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio_device.h"
#include "platform/desktop/openal_channel.h"

namespace zubbly {

class Console;

class OpenAlDevice final : public AudioDevice {
 public:
  enum class Output {
    Speakers,
    Loopback,  // Mixes into memory, and only as far as `render` asks: for tests and recordings.
  };
  static constexpr int outputRate = 22050;

  explicit OpenAlDevice(Console& console, Output output = Output::Speakers);
  ~OpenAlDevice() override;

  void preload(const std::filesystem::path& file) override;
  void playEffect(int channel, const std::filesystem::path& file) override;
  void playStream(int channel, const std::filesystem::path& file, double fadeMs) override;
  void fadeOut(int channel, double fadeMs) override;
  bool isFree(int channel) const override;
  void setVolume(int channel, double volume) override;
  void setPitch(int channel, double pitch) override;
  void setSuspended(bool suspended) override;
  void advance(double elapsedMs) override;

  // The next frames of a loopback device, left and right interleaved.
  std::vector<float> render(int frames);

 private:
  class Context;

  // Makes this device's context the current one; false when there is none.
  bool activate() const;
  std::optional<Mp3Reader> open(const std::filesystem::path& file);
  std::shared_ptr<OpenAlBuffer> load(const std::filesystem::path& file);

  Console& console_;
  std::unique_ptr<Context> context_;
  std::map<std::filesystem::path, std::shared_ptr<OpenAlBuffer>> preloaded_;
  std::vector<OpenAlChannel> channels_;
  bool suspended_ = false;
};

}  // namespace zubbly
