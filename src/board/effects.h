// Short-lived decoration over the board. Nothing here touches the rules.
#pragma once

#include <string_view>

#include "board/board_view.h"
#include "engine/text.h"

namespace zubbly {

inline constexpr float boardFontSize = 20;

// Plays a sequence and removes the sprite when it ends.
void playOnce(Sprite& sprite, std::string_view name, Action onGone = {});

// A sprite that appears, plays once and is gone.
Sprite& playEffect(BoardView& view, std::string_view name, Vec2 position);

void showFloatingScore(BoardView& view, int points, Vec2 position);

// "-1 Munch", just over the hero.
BitmapText& addLostMunchText(BoardView& view, Vec2 hero, float size);

// The star bursts of a bomb in a crate and of a level 3 power attack.
void showBombBurst(BoardView& view, Vec2 position);
void showPowerBurst(BoardView& view, Vec2 position);

}  // namespace zubbly
