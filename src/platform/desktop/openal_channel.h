// One OpenAL source with what it is playing. The owning device makes its context current first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/mp3_reader.h"

namespace zubbly {

// Decoded sound in OpenAL's memory.
class OpenAlBuffer {
 public:
  OpenAlBuffer(const Mp3Reader& format, const std::vector<std::int16_t>& samples);
  OpenAlBuffer(const OpenAlBuffer&) = delete;
  OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;
  ~OpenAlBuffer();

  unsigned id() const { return id_; }

 private:
  unsigned id_ = 0;
};

class OpenAlChannel {
 public:
  OpenAlChannel();
  OpenAlChannel(const OpenAlChannel&) = delete;
  OpenAlChannel& operator=(const OpenAlChannel&) = delete;
  ~OpenAlChannel();

  void playEffect(std::shared_ptr<OpenAlBuffer> effect);
  void playStream(Mp3Reader stream, double fadeMs);
  void fadeOut(double fadeMs);
  void stop();
  bool isFree() const;

  void setVolume(double volume);
  void setPitch(double pitch);
  void setPaused(bool paused);
  void advance(double elapsedMs);

 private:
  int query(int property) const;
  void feedStream();
  void applyGain();

  unsigned source_ = 0;
  std::vector<std::shared_ptr<OpenAlBuffer>> queued_;  // Oldest first.
  std::optional<Mp3Reader> stream_;
  double volume_ = 1;
  double fade_ = 1;  // A factor on the volume, so that a slider can move during a fade.
  double fadePerMs_ = 0;
};

}  // namespace zubbly
