// An overlay that slides in from below the screen, and out again to be removed.
#pragma once

#include "engine/group.h"
#include "ui/dim_layer.h"

namespace zubbly {

struct Slide {
  Millis time = 300;
  Easing easing = ease::inOutQuad;
  Millis delay = 0;             // sliding in: a head start for the dim layer
  bool throughFarEdge = false;  // sliding out: not the way it came
};

struct SlidingPanelStyle {
  float dimOpacity = 0;  // 0: no dim layer; the panel's own back must then swallow touches
  float scale = 1;       // about the centre of the screen: useTabletScale on a tablet
  Easing dimEasing = ease::linear;
};

class SlidingPanel : public Group {
 public:
  explicit SlidingPanel(Engine& engine, const SlidingPanelStyle& style = {});

  // Lay the panel out in here, in the coordinates of the screen.
  Group& content() const { return content_; }

  void slideIn(float restY = 0, Action onRest = {}, Slide slide = {});
  void placeAt(float restY);
  // From wherever it is; its buttons take no further press. `onGone` is called once it has been
  // removed. A second call changes nothing.
  void slideOut(Action onGone = {}, Slide slide = {});

  bool sliding() const { return slide_.active(); }
  bool leaving() const { return leaving_; }

 private:
  Handle<DimLayer> dim_;
  Group& slider_ = add<Group>();
  Group& content_ = slider_.add<Group>();
  float hiddenY_;
  Task slide_;
  bool leaving_ = false;
};

}  // namespace zubbly
