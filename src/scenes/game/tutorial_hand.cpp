/*
 * Holds the hand's gestures as data and plays them in a loop. A gesture is a start point and a
 * list of relative strokes, and the hand adds these up into screen positions as it queues them on
 * a timeline.
 */
#include "scenes/game/tutorial_hand.h"

#include "engine/engine.h"
#include "engine/timeline.h"

namespace zubbly {
namespace {

std::optional<Gesture> firstGesture(int world, int level) {
  switch (level) {
    case 1:
    case 7:
      // Of all the levels here, just 1 and 7 look at the world.
      if (world == 3) return Gesture{{60, -130}, {{{0, 244}, 2000}}, 200};
      return Gesture{{60, -48}, {{{0, 136}, 2000}}, 200};
    // The hand goes from (60, -94) down to (60, 150), then right to (110, 150).
    case 2: return Gesture{{60, -94}, {{{0, 244}, 1300}, {{50, 0}, 600}}};
    case 4: return Gesture{{84, -40}, {{{0, 240}, 1400}, {{-64, 0}, 400}}};
    case 11: return Gesture{{168, 48}, {{{-238, 0}, 2000}}, 200};
    case 14: return Gesture{{-92, 48}, {{{0, -152}, 2000}}, 200, /*mirrored=*/true};
    case 15: return Gesture{{60, -134}, {{{0, 240}, 1400}, {{-64, 0}, 400}}};
    default: return std::nullopt;
  }
}

std::optional<Gesture> laterGesture(int level) {
  switch (level) {
    case 1:
      return Gesture{.start = {-45, 88},
                     .strokes = {{{-50, 0}, 600}, {{-50, -45}, 600}, {{0, -50}, 600}},
                     .mirrored = true};
    case 15: return Gesture{{12, 90}, {{{0, 64}, 600}, {{120, 0}, 1200}}};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Gesture> pathGesture(int world, int level, int step) {
  // Every step after the first gets the same gesture for its level.
  return step == 1 ? firstGesture(world, level) : laterGesture(level);
}

Gesture pointAt(Vec2 button) {
  return {.start = button + Vec2{48, -36},
          .strokes = {{{16, -16}, 600}, {{-16, 16}, 600}},
          .delay = 100,
          .rotation = -68};
}

TutorialHand::TutorialHand(Engine& engine, Gesture gesture)
    : Image(engine, "images/tutorial/monsterHand.png", {90, 90}), gesture_(std::move(gesture)) {
  xScale = gesture_.mirrored ? -1 : 1;
  rotation = gesture_.rotation;
  perform();
}

void TutorialHand::perform() {
  Vec2 place = engine().screen().centre() + gesture_.start;
  moveTo(place);
  Timeline steps = timeline(scope());
  steps.wait(gesture_.delay);
  for (const auto& [by, time] : gesture_.strokes) {
    place = place + by;
    steps.tween(*this, {.x = place.x, .y = place.y}, time, ease::inQuad);
  }
  // Starts over from the first place. The loop lives in the hand's scope and ends with it.
  steps.call([this] { perform(); });
}

}  // namespace zubbly
