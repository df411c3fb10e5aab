// The hand that shows a new player what to do, and the gestures it makes.
#pragma once

#include <optional>
#include <vector>

#include "engine/image.h"

namespace zubbly {

struct Gesture {
  struct Stroke {
    Vec2 by;
    Millis time = 0;
  };

  Vec2 start;  // of the hand's centre, from the centre of the screen
  std::vector<Stroke> strokes;
  Millis delay = 0;
  bool mirrored = false;
  float rotation = 0;
};

// The path to trace at a tutorial step, counted from 1. Each is drawn to fit its level's board.
std::optional<Gesture> pathGesture(int world, int level, int step);
// Bobs over a button, which is given from the centre of the screen.
Gesture pointAt(Vec2 button);

// Repeats its gesture until it is removed.
class TutorialHand : public Image {
 public:
  TutorialHand(Engine& engine, Gesture gesture);

 private:
  void perform();

  Gesture gesture_;
};

}  // namespace zubbly
