/*
 * Plays either one decoded effect or a looping stream on an OpenAL source. `queued_` mirrors the
 * source's buffers and keeps them alive, and `stream_` is set only while streaming. `advance` has
 * to be called regularly: it moves fades on, refills the stream and releases finished effects.
 */
#include "platform/desktop/openal_channel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace zubbly {
namespace {

// Two seconds are queued ahead, which carries the music over the slowest scene load.
constexpr std::size_t streamBuffers = 8;
constexpr int streamBuffersPerSecond = 4;

}  // namespace

// OpenAL copies the samples, so the vector may go afterwards.
OpenAlBuffer::OpenAlBuffer(const Mp3Reader& format, const std::vector<std::int16_t>& samples) {
  alGenBuffers(1, &id_);
  alBufferData(id_, format.stereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), format.rate());
}

OpenAlBuffer::~OpenAlBuffer() {
  alDeleteBuffers(1, &id_);
}

OpenAlChannel::OpenAlChannel() {
  alGenSources(1, &source_);
  // Stereo goes straight to the speakers, not through a simulated room.
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

OpenAlChannel::~OpenAlChannel() {
  stop();
  alDeleteSources(1, &source_);
}

void OpenAlChannel::playEffect(std::shared_ptr<OpenAlBuffer> effect) {
  stop();
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(effect->id()));
  queued_.push_back(std::move(effect));
  applyGain();
  alSourcePlay(source_);
}

void OpenAlChannel::playStream(Mp3Reader stream, double fadeMs) {
  stop();
  stream_ = std::move(stream);
  // `stop` has left the fade at 1, so a start without fading is at full level. Over 500 ms the
  // factor rises by 0.002 per ms.
  if (fadeMs > 0) {
    fade_ = 0;
    fadePerMs_ = 1 / fadeMs;
  }
  applyGain();
  feedStream();
}

void OpenAlChannel::fadeOut(double fadeMs) {
  // From a level of 0 the rate would be 0, and the fade would never end.
  if (fadeMs <= 0 || fade_ <= 0) return stop();
  fadePerMs_ = -fade_ / fadeMs;
}

void OpenAlChannel::stop() {
  alSourceStop(source_);
  // Detaching comes before clearing, since OpenAL refuses to delete a buffer that a source still
  // holds.
  alSourcei(source_, AL_BUFFER, 0);
  queued_.clear();
  stream_.reset();
  fade_ = 1;
  fadePerMs_ = 0;
}

bool OpenAlChannel::isFree() const {
  // A stream that ran dry is stopped but not free; `advance` will refill it.
  return queued_.empty() || (!stream_ && query(AL_SOURCE_STATE) == AL_STOPPED);
}

void OpenAlChannel::setVolume(double volume) {
  volume_ = volume;
  applyGain();
}

void OpenAlChannel::setPitch(double pitch) {
  alSourcef(source_, AL_PITCH, static_cast<float>(pitch));
}

void OpenAlChannel::setPaused(bool paused) {
  if (paused) {
    alSourcePause(source_);
  } else if (query(AL_SOURCE_STATE) == AL_PAUSED) {
    alSourcePlay(source_);
  }
}

void OpenAlChannel::advance(double elapsedMs) {
  if (queued_.empty()) return;
  if (isFree()) return stop();
  if (fadePerMs_ != 0) {
    fade_ = std::clamp(fade_ + fadePerMs_ * elapsedMs, 0.0, 1.0);
    if (fadePerMs_ < 0 && fade_ == 0) return stop();
    if (fadePerMs_ > 0 && fade_ == 1) fadePerMs_ = 0;
    applyGain();
  }
  if (stream_) feedStream();
}

int OpenAlChannel::query(int property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

void OpenAlChannel::feedStream() {
  // Asked first: a source that runs dry later in this call must not replay what is still queued.
  const bool playing = query(AL_SOURCE_STATE) == AL_PLAYING;
  // The source gives back its oldest buffer first, which is the front of `queued_`.
  for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    queued_.erase(queued_.begin());
  }
  while (queued_.size() < streamBuffers) {
    // At 44100 Hz each buffer takes 11025 frames, a quarter of a second.
    const auto samples = stream_->readLooping(stream_->rate() / streamBuffersPerSecond);
    if (samples.empty()) return stop();
    queued_.push_back(std::make_shared<OpenAlBuffer>(*stream_, samples));
    const ALuint buffer = queued_.back()->id();
    alSourceQueueBuffers(source_, 1, &buffer);
  }
  // Starts a new stream or one that ran dry. A paused source would start too, so streams must not
  // be fed while paused.
  if (!playing) alSourcePlay(source_);
}

void OpenAlChannel::applyGain() {
  alSourcef(source_, AL_GAIN, static_cast<float>(volume_ * fade_));
}

}  // namespace zubbly
