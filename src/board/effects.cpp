/*
 * Puts short animations, texts and bursts on the layers of the board view and has each take itself
 * away when it is done. The exception is the lost munch text, which stays until the caller removes
 * it. Sprites end with their sequence, the others with a tween or timeline.
 */
#include "board/effects.h"

#include "engine/timeline.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr Millis scoreFadeTime = 800;
constexpr Size burstSize{128, 128};
constexpr float burstRestScale = 0.4f;

Image& addBurst(BoardView& view, std::string_view image, Vec2 position) {
  auto& burst = view.pieceLayer.addAt<Image>(position, image, burstSize);
  burst.setScale(burstRestScale);
  return burst;
}

}  // namespace

// onGone runs after the sprite has been removed, so it must not use the sprite. It may be left
// empty.
void playOnce(Sprite& sprite, std::string_view name, Action onGone) {
  sprite.play(name, [&sprite, onGone = std::move(onGone)] {
    sprite.remove();
    if (onGone) onGone();
  });
}

// The caller may adjust the sprite straight away, as with its scale, but must not keep the
// reference beyond the end of the sequence.
Sprite& playEffect(BoardView& view, std::string_view name, Vec2 position) {
  Sprite& sprite = view.addSprite(view.pieceLayer, name, position);
  playOnce(sprite, name);
  return sprite;
}

void showFloatingScore(BoardView& view, int points, Vec2 position) {
  auto& text = view.frontLayer.addAt<BitmapText>(position, fonts::body, std::to_string(points),
                                                 boardFontSize);
  text.scope().tween(text, {.alpha = 0}, scoreFadeTime, ease::linear, [&text] { text.remove(); });
}

BitmapText& addLostMunchText(BoardView& view, Vec2 hero, float size) {
  return view.noteLayer.addAt<BitmapText>(hero - Vec2{0, 2}, fonts::body, "-1 Munch", size);
}

void showBombBurst(BoardView& view, Vec2 position) {
  Image& burst = addBurst(view, "images/game/effect2.png", position);
  // Grows from 0.4 to 1.4 with one full turn and shrinks back, gone after 440 ms.
  timeline(burst.scope())
      .tween(burst, {.scale = 1.4f, .rotation = 360}, 240)
      .tween(burst, {.scale = burstRestScale}, 200)
      .remove(burst);
}

void showPowerBurst(BoardView& view, Vec2 position) {
  Image& burst = addBurst(view, "images/game/effect.png", position);
  // Unlike the bomb's burst, this one turns back while it shrinks, and it is gone after 300 ms.
  timeline(burst.scope())
      .tween(burst, {.scale = 1.3f, .rotation = 360}, 200)
      .tween(burst, {.scale = burstRestScale, .rotation = 0}, 100)
      .remove(burst);
}

}  // namespace zubbly
