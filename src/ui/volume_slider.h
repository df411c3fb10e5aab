// One row of volume control: a track, a fill and a knob that is heard as it moves.
#pragma once

#include "engine/group.h"
#include "engine/image.h"

namespace zubbly {

class Audio;

enum class VolumeKind { Music, Sound };

// Its origin is the centre of the track. The knob has the id "music" or "sound", and takes no touch
// while a group round it is not enabled. Letting it go saves the volumes.
class VolumeSlider : public Group {
 public:
  static constexpr float fullFillHeight = 14;

  // `sheet` holds the frames "slider_back" and "slider_handle".
  VolumeSlider(Engine& engine, Audio& audio, const SheetRef& sheet, VolumeKind kind,
               float fillHeight);

 private:
  bool onVolumeSlider(const Touch& touch);
  void setVolume(float volume);
  void show(float volume);

  Audio& audio_;
  VolumeKind kind_;
  FrameImage& track_;
  Image& fill_;
  FrameImage& knob_;
};

// A slider with its label, across a box whose origin is its centre. `sheet` also holds the frames
// "title_music" and "title_sfx".
void addVolumeRow(Group& box, float y, Audio& audio, const SheetRef& sheet, VolumeKind kind,
                  float fillHeight = VolumeSlider::fullFillHeight);

}  // namespace zubbly
