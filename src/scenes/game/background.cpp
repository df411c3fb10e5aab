/*
 * Draws the scenery of a level: one picture for a board that stays put, or a column of strips for
 * one that scrolls vertically. The strips are laid downwards, sky first, then randomly chosen
 * middle ones, then ground, each starting where the one before ended.
 */
#include "scenes/game/background.h"

#include <fmt/core.h>

#include "catalogue/level_record.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "ui/background_size.h"

namespace zubbly {
namespace {

constexpr float stripHeight = 128;
constexpr int rowsPerStrip = 3;
constexpr int skyStrip = 1;
constexpr int groundStrip = 5;

// The first and the last strip stretch to the ends of the camera's travel on a tall screen.
void drawStrips(Group& layer, const LevelRecord& level, int world) {
  const Screen& screen = layer.engine().screen();
  const auto addStrip = [&](int number, float top, float bottom) {
    layer.addAt<Image>({screen.width / 2, (top + bottom) / 2},
                       fmt::format("images/worlds/world{}/s{}.png", world, number),
                       Size{backgroundSize(screen).width, bottom - top});
  };

  float y = level.paddingY - 30 + stripHeight / 2;
  addStrip(skyStrip, std::min(y - stripHeight, 0.0f), y);
  // Whole division: 20 rows give 6 middle strips, and the 2 rows left over add none.
  for (int i = 0; i < level.level.rows() / rowsPerStrip; ++i, y += stripHeight) {
    addStrip(layer.engine().cosmeticRandom().between(skyStrip + 1, groundStrip - 1), y,
             y + stripHeight);
  }
  // The ground strip is at least 128 high and stretches when the view reaches lower than that.
  const float lowestSeen = level.gridY + level.gridH / 2 + level.paddingY;
  addStrip(groundStrip, y, std::max(y + stripHeight, lowestSeen));
}

}  // namespace

void drawBackground(Group& layer, const LevelRecord& level, int world) {
  if (level.vScrollingLevel) return drawStrips(layer, level, world);
  const Screen& screen = layer.engine().screen();
  layer.addAt<Image>(screen.centre() + Vec2{0, 5},
                     fmt::format("images/worlds/world{}/k1Back.png", world),
                     backgroundSize(screen));
}

}  // namespace zubbly
