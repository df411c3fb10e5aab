/*
 * Turns the horizontal place of a finger into a volume from 0 to 1 and draws it. A touch passes
 * from onVolumeSlider to setVolume, which tells the audio service and then calls show. The
 * constructor calls show directly, so the starting volume is drawn without being set again.
 */
#include "ui/volume_slider.h"

#include "engine/engine.h"
#include "services/audio.h"

namespace zubbly {
namespace {

constexpr float capWidth = 8;
constexpr float trackMargin = 10;  // on each side of the knob's travel
constexpr float thinnestFill = 0.01f;

}  // namespace

VolumeSlider::VolumeSlider(Engine& engine, Audio& audio, const SheetRef& sheet, VolumeKind kind,
                           float fillHeight)
    : Group(engine),
      audio_(audio),
      kind_(kind),
      track_(add<FrameImage>(sheet, "slider_back")),
      fill_(
          add<Image>("images/game/slider2.png", Size{track_.width - 2 * trackMargin, fillHeight})),
      knob_(add<FrameImage>(sheet, "slider_handle")) {
  fill_.anchor.x = 0;
  // With its anchor at the left, the fill grows rightwards from this x, which is the zero point
  // for both touch and knob.
  fill_.x = -fill_.width / 2;
  addAt<Image>({fill_.x - capWidth / 2, 0}, "images/game/slider.png", Size{capWidth, fillHeight});

  const bool music = kind == VolumeKind::Music;
  knob_.toFront();
  knob_.id = music ? "music" : "sound";
  knob_.onTouch = [this](const Touch& touch) { return onVolumeSlider(touch); };
  show(static_cast<float>(music ? audio.musicVol() : audio.soundVol()));
}

bool VolumeSlider::onVolumeSlider(const Touch& touch) {
  Input& input = engine().input();
  if (touch.phase == TouchPhase::Began && enabled()) input.setFocus(knob_);
  // A touch that began while the slider was disabled gets no focus, so its moves do nothing.
  if (!input.hasFocus(knob_)) return true;

  if (touch.phase == TouchPhase::Moved && enabled()) {
    // With a width of 100 the fill starts at -50, so a finger at 25 gives 0.75.
    setVolume(std::clamp((screenToLocal(touch.position).x - fill_.x) / fill_.width, 0.0f, 1.0f));
  } else if (touch.lifted()) {
    audio_.saveSoundInfo();
  }
  return true;
}

void VolumeSlider::setVolume(float volume) {
  if (kind_ == VolumeKind::Music) {
    audio_.setMusicVol(volume);
  } else {
    audio_.setSoundVol(volume);
  }
  show(volume);
}

void VolumeSlider::show(float volume) {
  // At volume 0 a sliver of the fill stays, while the knob goes right to the end.
  fill_.xScale = std::max(volume, thinnestFill);
  knob_.x = fill_.x + fill_.width * volume;
}

void addVolumeRow(Group& box, float y, Audio& audio, const SheetRef& sheet, VolumeKind kind,
                  float fillHeight) {
  box.addAt<FrameImage>({-94, y}, sheet, kind == VolumeKind::Music ? "title_music" : "title_sfx");
  box.addAt<VolumeSlider>({34, y}, audio, sheet, kind, fillHeight);
}

}  // namespace zubbly
