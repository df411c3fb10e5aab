/*
 * Plays files on numbered channels, counted from 1, of one OpenAL context. Calls that touch OpenAL
 * first make that context current on their thread, and do nothing or report silence where there is
 * none. Effects are decoded whole, beforehand or when played, while streams are handed to their
 * channel as open readers. `advance` keeps fades and streams going, except while suspended.
 */
#include "platform/desktop/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/host.h"

namespace zubbly {
namespace {

// Without a sound card the drivers fill the terminal with errors; our own one line says enough.
ALCdevice* openSpeakersQuietly() {
  // The copy is the way back to the real stderr; without one, nothing is redirected.
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* const device = alcOpenDevice(nullptr);
  dup2(terminal, STDERR_FILENO);
  close(nowhere);
  close(terminal);
  return device;
}

}  // namespace

class OpenAlDevice::Context {
 public:
  explicit Context(Output output)
      : device_(output == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr)
                                           : openSpeakersQuietly()) {
    // No device leaves `context_` null, which makes every later `activate` return false.
    if (!device_) return;
    // With both volumes at the top, a big blast adds up to more than full scale: hence the limiter.
    std::vector<ALCint> attributes{ALC_FREQUENCY, outputRate, ALC_HRTF_SOFT, ALC_FALSE};
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    if (output == Output::Loopback) {
      // A loopback device has no format of its own and needs one here. `render` relies on it being
      // stereo floats.
      attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // Zero ends the list of pairs.
    attributes.push_back(0);
    context_ = alcCreateContext(device_, attributes.data());
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() {
    if (context_) {
      // The context must not be current when it is destroyed, and must be gone before its device
      // is closed.
      alcSetThreadContext(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  // Set for the calling thread only, and on each use, so that several devices can take turns.
  bool activate() const { return context_ && alcSetThreadContext(context_); }
  ALCdevice* device() const { return device_; }

 private:
  ALCdevice* device_;
  ALCcontext* context_ = nullptr;
};

OpenAlDevice::OpenAlDevice(Console& console, Output output)
    : console_(console), context_(std::make_unique<Context>(output)) {
  if (activate()) {
    // Each channel creates its source when constructed, so this needs the context current.
    channels_ = std::vector<OpenAlChannel>(channelCount);
  } else {
    console_.print("No sound device: playing without sound");
  }
}

// The sources and buffers that go next belong to this context.
OpenAlDevice::~OpenAlDevice() {
  // Members go in reverse order of declaration: channels, then preloaded buffers, then the
  // context. Keep that order in the header.
  activate();
}

void OpenAlDevice::preload(const std::filesystem::path& file) {
  // A file that fails is kept as null, so playing it later is silent and does not repeat the
  // message.
  if (activate()) preloaded_[file] = load(file);
}

void OpenAlDevice::playEffect(int channel, const std::filesystem::path& file) {
  // An effect asked for while suspended is dropped, not played later.
  if (!activate() || suspended_) return;
  const auto kept = preloaded_.find(file);
  // The pointer is copied from the map, so the preloaded buffer stays there. If loading fails, the
  // channel goes on with what it was playing.
  if (auto effect = kept != preloaded_.end() ? kept->second : load(file)) {
    channels_.at(channel - 1).playEffect(std::move(effect));
  }
}

void OpenAlDevice::playStream(int channel, const std::filesystem::path& file, double fadeMs) {
  if (!activate()) return;
  OpenAlChannel& target = channels_.at(channel - 1);
  auto stream = open(file);
  // Unlike a failed effect, a failed stream silences its channel.
  if (!stream) return target.stop();
  target.playStream(std::move(*stream), fadeMs);
  // `playStream` has started the source, so while suspended it must be paused again; it is then
  // heard on resuming.
  target.setPaused(suspended_);
}

void OpenAlDevice::fadeOut(int channel, double fadeMs) {
  if (activate()) channels_.at(channel - 1).fadeOut(fadeMs);
}

bool OpenAlDevice::isFree(int channel) const {
  // Without sound all channels count as free, so that nobody waits for one to finish.
  return !activate() || channels_.at(channel - 1).isFree();
}

void OpenAlDevice::setVolume(int channel, double volume) {
  if (activate()) channels_.at(channel - 1).setVolume(volume);
}

void OpenAlDevice::setPitch(int channel, double pitch) {
  if (activate()) channels_.at(channel - 1).setPitch(pitch);
}

void OpenAlDevice::setSuspended(bool suspended) {
  suspended_ = suspended;
  if (!activate()) return;
  for (OpenAlChannel& channel : channels_) channel.setPaused(suspended);
  // Left running, the mixer would wake dozens of times a second to mix silence.
  suspended ? alcDevicePauseSOFT(context_->device()) : alcDeviceResumeSOFT(context_->device());
}

void OpenAlDevice::advance(double elapsedMs) {
  // Fades stand still while suspended, and feeding a paused stream would start it.
  if (!activate() || suspended_) return;
  for (OpenAlChannel& channel : channels_) channel.advance(elapsedMs);
}

std::vector<float> OpenAlDevice::render(int frames) {
  // Two floats a frame, so 100 frames give 200. They start as zeros, which is silence if there is
  // no context. Streams are not refilled here; that takes `advance`.
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  if (activate()) alcRenderSamplesSOFT(context_->device(), samples.data(), frames);
  return samples;
}

bool OpenAlDevice::activate() const {
  return context_->activate();
}

std::optional<Mp3Reader> OpenAlDevice::open(const std::filesystem::path& file) {
  try {
    return Mp3Reader(file);
  } catch (const std::runtime_error& error) {
    console_.print(fmt::format("Cannot play {}: {}", file.string(), error.what()));
    return std::nullopt;
  }
}

std::shared_ptr<OpenAlBuffer> OpenAlDevice::load(const std::filesystem::path& file) {
  auto reader = open(file);
  return reader ? std::make_shared<OpenAlBuffer>(*reader, reader->readAll()) : nullptr;
}

}  // namespace zubbly
