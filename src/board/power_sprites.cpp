/*
 * Shows the hero's charge as an aura, a sparkle and an overlay, which are torn down and rebuilt
 * from the power level in the game state. Between rebuilds, `follow` and `hide` move or fade the
 * aura and sparkle but leave the overlay alone.
 */
#include "board/power_sprites.h"

#include <fmt/core.h>

#include <array>

#include "board/effects.h"
#include "services/audio.h"

namespace zubbly {
namespace {

constexpr std::array<Vec2, 3> auraScales{{{0.99f, 1}, {0.908f, 0.98f}, {0.86f, 0.96f}}};
constexpr std::array sparkles{"powerupSparkle", "powerupSparkle2", "powerupSparkle3"};
constexpr Vec2 flaringAuraOffset{0, -16};
constexpr Vec2 movingAuraOffset{0, -6};
constexpr float auraSettling = 6;

}  // namespace

void PowerSprites::showPowerSparkle() {
  for (const auto& sprite : {heroPowerAura_, heroPowerSparkle_, heroPowerOverlay_}) sprite.remove();
  const int level = play_.state.power.powerLevel;
  if (level == 0) return;

  BoardView& view = play_.view;
  Sprite& hero = view.sprite(play_.state.board.heroCell());
  const std::string flare = fmt::format("power_level{}_in", level);
  Sprite& aura = view.addSprite(view.pieceLayer, flare, hero.position() + flaringAuraOffset);
  // Levels run from 1 to 3 and the tables from 0, so level 3 reads entry 2.
  aura.xScale = auraScales[level - 1].x;
  aura.yScale = auraScales[level - 1].y;
  aura.play(flare, [&aura, level] {
    // The flare starts 16 above the hero, and the loop that follows it sits 10 above.
    aura.y += auraSettling;
    aura.play(fmt::format("power_level{}_loop", level));
  });
  heroPowerAura_ = aura;

  hero.toFront();
  heroPowerSparkle_ = view.addSprite(view.pieceLayer, sparkles[level - 1], hero.position());
  heroPowerSparkle_->play();
  heroPowerOverlay_ = playEffect(view, "powerupOverlay", hero.position());
  if (!play_.state.turn.bonusActive) play_.audio.playSound("powerup");
}

void PowerSprites::follow(Vec2 hero) {
  // The sparkle is built together with the aura, so one check serves for both.
  if (!heroPowerAura_) return;
  heroPowerAura_->moveTo(hero + movingAuraOffset);
  heroPowerSparkle_->moveTo(hero);
  // Undoes an earlier `hide`.
  heroPowerAura_->alpha = heroPowerSparkle_->alpha = 1;
}

void PowerSprites::hide() {
  if (heroPowerAura_) heroPowerAura_->alpha = heroPowerSparkle_->alpha = 0;
}

}  // namespace zubbly
