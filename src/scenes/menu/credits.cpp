/*
 * Rolls a fixed text up through a window, over and over. The first pass starts in view after a
 * short delay and gathers speed, while later ones rise steadily from below the window.
 */
#include "scenes/menu/credits.h"

#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr Rect creditsWindow{-140, 0, 280, 180};
constexpr float firstTop = 10;
constexpr float laterTop = 200;  // out of sight below the window
constexpr Millis firstDelay = 200;
constexpr Millis firstPassTime = 19'000;
constexpr Millis laterPassTime = 38'000;

constexpr const char* creditsText = R"(PRODUCED BY
Pelloran

DESIGNED AND DEVELOPED BY
Wexmoor Games

PRODUCTION
The Zubbly contributors

DESIGN
The Zubbly contributors

CODE
The Zubbly contributors

ART AND ANIMATION
The Zubbly contributors
Dosis typeface by Edgar Tolentino,
Pablo Impallari and Igino Marini
Cherry Bomb typeface
by satsuyako and Marc Foley

MUSIC
The Zubbly contributors
Instruments by S. Christian Collins,
Frank Wen and Michael Cowgill

SOUND EFFECTS
The Zubbly contributors

VIDEO PRODUCTION
The Zubbly contributors

© 2026-2027 Wexmoor Games)";

}  // namespace

Credits::Credits(Engine& engine)
    : Container(engine, creditsWindow),
      text_(addAt<SystemText>({0, firstTop}, bubbleLight, creditsText, 18, Colour::black(),
                              TextLayout{.wrapWidth = 260})) {
  // With the anchor at its top, the text has just left the window when y reaches minus its height.
  text_.anchor.y = 0;
  scope().after(firstDelay, [this] { scrollCredits(firstPassTime, ease::inQuad); });
}

// Each pass starts the next from its tween's end, so the calls do not nest. A text 700 high
// travels 710 in the first pass and 900 in later ones.
void Credits::scrollCredits(Millis time, Easing easing) {
  scope().tween(text_, {.y = -text_.height}, time, easing, [this] {
    text_.y = laterTop;
    scrollCredits(laterPassTime, ease::linear);
  });
}

}  // namespace zubbly
