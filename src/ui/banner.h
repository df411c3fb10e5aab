// A picture or a message on a sunburst that drops over a dimmed screen, holds, and falls away.
#pragma once

#include "engine/group.h"
#include "ui/dim_layer.h"

namespace zubbly {

class Audio;

struct BannerTiming {
  Millis delay = 0;  // before the dim fades in
  Millis slide = 700;
  Millis hold = 2800;
  bool dismissable = false;  // a touch or the back key ends the hold
};

struct BannerCues {
  Action onDrop;
  Action onRest;
  Action onLeave;
  Action onGone;  // the banner has been removed
};

// Remove it, or the group it is in, and no further cue is called.
class Banner : public Group {
 public:
  // `scale` is useTabletScale on a tablet.
  Banner(Engine& engine, Audio& audio, float scale);

  // Its origin is the centre of the sunburst.
  Group& content() const { return content_; }
  // The cream panel that a title and a text are written on.
  void addPanelBack();
  // Otherwise it rests a little higher, most of all on a tablet.
  void restAtCentre() { restAboveCentre_ = 0; }

  void show(const BannerTiming& timing, BannerCues cues);
  // For a banner over a screen that is dimmed already: it drops at once.
  void dropWithoutDim(const BannerTiming& timing, BannerCues cues);

 private:
  void drop();
  void hold();
  void leave();

  Audio& audio_;
  DimLayer& dim_;
  Group& content_;
  float restAboveCentre_;
  float endBelowScreen_;
  BannerTiming timing_;
  BannerCues cues_;
  Scope holding_;
};

}  // namespace zubbly
