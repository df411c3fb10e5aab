/*
 * Adds a faint star above the top edge every half second, at a random place across the screen, and
 * lets it fall and turn until it is below the bottom.
 */
#include "scenes/game/falling_stars.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/timeline.h"

namespace zubbly {
namespace {

constexpr Millis interval = 500;
constexpr float starSize = 38;
constexpr float starAlpha = 0.2f;
constexpr float sideMargin = 20;
constexpr float exitDepth = 40;

}  // namespace

FallingStars::FallingStars(Engine& engine) : Group(engine) {
  scope().every(interval, [this] { addStar(); });
}

// A star turns by one degree a frame, either way.
void FallingStars::addStar() {
  const Screen& screen = engine().screen();
  Random& random = engine().cosmeticRandom();
  auto& star = addAt<Image>({random.uniform(sideMargin, screen.width - sideMargin), -starSize},
                            "images/gameUI/won/star40.png", Size{starSize, starSize});
  star.alpha = starAlpha;

  const float endY = screen.height + exitDepth;
  const float unitsPerFrame = static_cast<float>(random.between(80, 120)) / 100;
  // On a screen 640 high a star travels from -38 to 680. At 1 unit a frame that is 718 frames,
  // which serves both as the duration and as 718 degrees of turn.
  const float frames = (endY - star.y) / unitsPerFrame;
  const float turn = random.between(0, 1) == 0 ? frames : -frames;
  timeline(scope()).tween(star, {.y = endY, .rotation = turn}, frames * frameTime).remove(star);
}

}  // namespace zubbly
