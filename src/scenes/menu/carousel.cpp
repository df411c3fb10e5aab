/*
 * Builds pages side by side and slides the whole group to show one of them. A touch reaches either
 * the sea or a tappable object, and input focus decides which of them follows the finger. A
 * released swipe turns the page or falls back, and both end in a snap, during which no new swipe
 * can start. After a turn the distant pages are destroyed and the next one in that direction is
 * built.
 */
#include "scenes/menu/carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/image.h"

namespace zubbly {
namespace {

constexpr float horizonY = 70;
constexpr float leastSeaHeight = 501;
constexpr float tapSlack = 4;
constexpr float turningSwipe = 50;
constexpr Millis snapTime = 350;

}  // namespace

Carousel::Carousel(Engine& engine, PageFiller fillPage)
    : Group(engine), fillPage_(std::move(fillPage)) {
  seas_.onTouch = [this](const Touch& touch) { return onPageSwipe(touch); };
}

void Carousel::buildPage(int page) {
  // turn() may ask for a page beyond either end, such as 5 after page 4, and relies on this check.
  if (page < 1 || page > pageCount || carouselPages_[page - 1].contents) return;
  const Screen& screen = engine().screen();
  // A page lies opposite to its resting place: on a screen 320 wide, page 3 starts at 640 and
  // shows when the carousel rests at -640.
  const float left = -restingX(page);
  const Size seaSize{screen.width, std::max(leastSeaHeight, screen.height + 1 - horizonY)};
  auto& sea = seas_.addAt<Image>({left, horizonY}, "images/menu/backBase2.jpg", seaSize);
  sea.anchor = {0, 0};
  auto& contents = addAt<Group>({left, 0});
  carouselPages_[page - 1] = {sea, contents};
  fillPage_(contents, page);
}

void Carousel::rebuildPage(int page) {
  if (!carouselPages_[page - 1].contents) return;
  destroyPage(page);
  buildPage(page);
}

void Carousel::destroyPage(int page) {
  carouselPages_[page - 1].contents.remove();
  carouselPages_[page - 1].sea.remove();
}

void Carousel::trimPages() {
  for (int page = 1; page <= pageCount; ++page) {
    if (std::abs(page - currentPage_) > 1) destroyPage(page);
  }
}

float Carousel::restingX(int page) const {
  return static_cast<float>(1 - page) * engine().screen().width;
}

void Carousel::makeTappable(DisplayObject& object, Action onTap) {
  object.onTouch = [this, &object, onTap = std::move(onTap)](const Touch& touch) {
    Input& input = engine().input();
    if (touch.phase == TouchPhase::Began) input.setFocus(object);
    if (!input.hasFocus(object)) return true;

    if (touch.phase == TouchPhase::Ended) {
      onTap();
    } else if (touch.phase == TouchPhase::Moved &&
               std::abs(touch.position.x - touch.start.x) > tapSlack) {
      // The object lets go first, so during a snap, when takeSwipe() refuses, the finger holds
      // nothing and its release taps nothing.
      input.setFocus({});
      takeSwipe();
    }
    return true;
  };
}

void Carousel::takeSwipe() {
  if (!swipeBusy_) engine().input().setFocus(seas_);
}

bool Carousel::onPageSwipe(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) takeSwipe();
  if (!engine().input().hasFocus(seas_)) return true;

  const float distance = touch.position.x - touch.start.x;
  if (!touch.lifted()) {
    // The last page has the lowest x, so it is the lower bound: -960 to 0 on a screen 320 wide.
    x = std::clamp(restingX(currentPage_) + distance, restingX(pageCount), restingX(1));
  } else if (touch.phase == TouchPhase::Ended && std::abs(distance) >= turningSwipe) {
    turn(distance < 0 ? 1 : -1);
  } else {
    snap();
  }
  return true;
}

void Carousel::turn(int direction) {
  // The page changes before onTurn runs, so a listener already reads the new one. At either end
  // the clamp keeps the page, and the snap merely brings it back.
  currentPage_ = std::clamp(currentPage_ + direction, 1, pageCount);
  snap([this, direction] {
    trimPages();
    buildPage(currentPage_ + direction);
    onTurned();
  });
  onTurn();
}

void Carousel::snap(Action onDone) {
  swipeBusy_ = true;
  scope().tween(*this, {.x = restingX(currentPage_)}, snapTime, ease::outQuad,
                [this, onDone = std::move(onDone)] {
                  // Cleared before onDone, so that swipes work again whatever the callback does.
                  swipeBusy_ = false;
                  if (onDone) onDone();
                });
}

}  // namespace zubbly
