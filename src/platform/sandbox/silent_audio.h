// An audio device that loads nothing and plays nothing.
#pragma once

#include "platform/audio_device.h"

namespace zubbly {

class SilentAudio : public AudioDevice {
 public:
  void preload(const std::filesystem::path&) override {}
  void playEffect(int, const std::filesystem::path&) override {}
  void playStream(int, const std::filesystem::path&, double) override {}
  void fadeOut(int, double) override {}
  // True for every number, since no sound ever starts that could occupy one. A caller looking for
  // a free one therefore finds it at the first try, whatever it played before.
  bool isFree(int) const override { return true; }
  void setVolume(int, double) override {}
  void setPitch(int, double) override {}
  void setSuspended(bool) override {}
  void advance(double) override {}
};

}  // namespace zubbly
