/*
 * Runs a banner through its whole life: dim, drop, hold, fall away, removal. Either show or
 * dropWithoutDim stores the timing and cues and leads to drop; from there each step starts the
 * next, through hold to leave. The movements run on the banner's own scope, while the hold timer
 * and the back key capture sit in holding_, so that leave can end the hold alone.
 */
#include "ui/banner.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/timeline.h"
#include "services/audio.h"

namespace zubbly {
namespace {

constexpr Size sunburstSize{365, 285};
constexpr Size panelSize{299, 161};
constexpr float startY = -82;

}  // namespace

Banner::Banner(Engine& engine, Audio& audio, float scale)
    : Group(engine),
      audio_(audio),
      dim_(add<DimLayer>(DimLayer::usualOpacity)),
      content_(addAt<Group>({engine.screen().centre().x, startY})),
      restAboveCentre_(scale == 1 ? 2 : 20),
      endBelowScreen_(scale == 1 ? 98 : 180),
      holding_(engine.scheduler(), lifetime()) {
  content_.setScale(scale);
  content_.isVisible = false;
  content_.add<Image>("images/gameUI/missions/sunburst.png", sunburstSize);
}

void Banner::addPanelBack() {
  content_.add<Image>("images/gameUI/missions/mission_panel_back.png", panelSize);
}

// The dim fades first so that the banner never drops over a bright board.
void Banner::show(const BannerTiming& timing, BannerCues cues) {
  timing_ = timing;
  cues_ = std::move(cues);
  Timeline steps = timeline(scope());
  if (timing.delay > 0) steps.wait(timing.delay);
  steps.tween(dim_, {.alpha = 1}, DimLayer::fadeTime).call([this] { drop(); });
}

void Banner::dropWithoutDim(const BannerTiming& timing, BannerCues cues) {
  timing_ = timing;
  cues_ = std::move(cues);
  drop();
}

void Banner::drop() {
  // On a screen 480 high this gives 238 at scale 1 and 220 at another scale. restAtCentre must be
  // called before the drop, as the offset is read here.
  const float restY = engine().screen().centre().y - restAboveCentre_;
  content_.isVisible = true;
  audio_.playSound("gameSlideOn");
  timeline(scope())
      .call(cues_.onDrop)
      .tween(content_, {.y = restY}, timing_.slide, ease::outQuad)
      .call([this] { hold(); })
      .call(cues_.onRest);
}

void Banner::hold() {
  holding_.after(timing_.hold, [this] { leave(); });
  if (!timing_.dismissable) return;
  dim_.onTouch = [this](const Touch& touch) {
    // Only the start of a touch ends the hold; the rest of it is still swallowed.
    if (touch.phase == TouchPhase::Began) leave();
    return true;
  };
  engine().input().captureBackKey(holding_, [this] { leave(); });
}

void Banner::leave() {
  // Drops the pending timer and the back key capture, so that neither can start a second departure
  // during the slide.
  holding_.clear();
  // Further touches must not call leave again, yet stay swallowed until the dim has faded.
  dim_.onTouch = swallowTouch;
  dim_.fadeOut(DimLayer::fadeTime, [this] { dim_.isHitTestable = false; });
  audio_.playSound("gameSlideOff");
  timeline(scope())
      .call(cues_.onLeave)
      .tween(content_, {.y = engine().screen().height + endBelowScreen_}, timing_.slide,
             ease::inQuad)
      .call([this] {
        remove();
        if (cues_.onGone) cues_.onGone();
      });
}

}  // namespace zubbly
