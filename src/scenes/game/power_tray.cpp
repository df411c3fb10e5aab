/*
 * Lays out the bottom bar and redraws its parts when told to. The length of the power bar, the lit
 * power-ups and the stock counts each have their own call, and none of them follows the game state
 * by itself. The constructor ends by showing level 0 and the current stock, so the tray is
 * complete before the first call. Its buttons are handed out through accessors for others to give
 * them behaviour.
 */
#include "scenes/game/power_tray.h"

#include <fmt/core.h>

#include "board/board.h"
#include "board/effects.h"
#include "engine/engine.h"
#include "scenes/game/hud_atlas.h"
#include "scenes/game/pulse.h"
#include "scenes/game/rules/power_bar.h"
#include "services/services.h"
#include "ui/background_size.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr Colour troughColour = Colour::rgb(66, 124, 173);
constexpr float barStartFromCentre = -145;
// Not 0, because `stretchBar` ignores lengths of 0 or less and `emptyPowerBar` would then leave
// the bar as it was.
constexpr float emptyBarLength = 1;
constexpr Millis barStretchTime = 120;
constexpr float lockedAlpha = 0.4f;
constexpr std::array powerupIds{"megamind", "doublePoints", "teleport"};

}  // namespace

PowerTray::PowerTray(Engine& engine, const HudAtlas& atlas, Services& services, const Board& board)
    : Group(engine), services_(services), board_(board) {
  const Screen& screen = engine.screen();
  const Vec2 foot{screen.centre().x, screen.height};

  // The power bar shows through a slot in the bottom bar.
  auto& bottomBar = addAt<FrameImage>(foot - Vec2{0, 18}, atlas.hudSheet, "btm_bar");
  bottomBar.width = backgroundSize(screen).width;
  addAt<Rectangle>(foot, Size{bottomBar.width, bottomBar.height - 6}, troughColour).anchor.y = 1;
  powerBar_ = addAt<Sprite>(foot + Vec2{barStartFromCentre, 0}, atlas.hudSequences, "powerLevel");
  // Anchored at its bottom left corner, so a greater width stretches it to the right only.
  powerBar_->anchor = {0, 1};
  powerBar_->width = emptyBarLength;
  // The order is trough, power bar, then the bottom bar over both. The portrait and the buttons
  // are added later and so lie above it.
  bottomBar.toFront();

  addPortrait(atlas);
  const float buttonY = bottomBar.y - 3;
  pauseButton_ =
      addAt<Button>({screen.width - 22, buttonY}, Release::Inside, atlas.hudSequences, "pause");
  pauseButton_->id = "pause";
  for (int level = 1; level <= maxPowerLevel; ++level) {
    // The marks are indexed by the level itself, unlike `powerupButtons_`, where level 1 is at
    // index 0.
    addPowerupButton(atlas, level, {powerBar_->x + powerBarMarks[level], buttonY});
  }
  showPowerLevel(0, 0);
  showPowerupStock();
}

void PowerTray::addPortrait(const HudAtlas& atlas) {
  const Vec2 place{28, engine().screen().height - 27.5f};
  heroPortrait_ = addAt<Button>(place, Release::Anywhere, PressLook::None);
  heroPortrait_->id = "portrait";
  portraitFace_ = heroPortrait_->add<Sprite>(
      atlas.hudSequences, fmt::format("powerChar{}", services_.player.chosenCharacter));
  // Rounded down to whole units, as the portrait's centre and half sizes can be fractions.
  const Vec2 corner{std::floor(place.x + portraitFace_->width / 2 - 6),
                    std::floor(place.y + portraitFace_->height / 2 - 4)};
  powerPlusButton_ = addAt<Button>(corner, Release::Anywhere, atlas.hudSequences, "plus");
  powerPlusButton_->id = "plus";
}

void PowerTray::addPowerupButton(const HudAtlas& atlas, int level, Vec2 position) {
  // Bound by reference, so the assignments below fill the slot in the array.
  auto& [button, image, text] = powerupButtons_.at(level - 1);
  button = addAt<Button>(position, Release::Inside, PressLook::Shrink);
  button->id = powerupIds.at(level - 1);
  image = button->add<Sprite>(atlas.hudSequences, "power");
  image->setFrame(level);
  // The count belongs to the tray and not to the button, so it does not shrink with a press and
  // has to be raised separately in `playLevelUp`.
  text =
      addAt<BitmapText>(position + Vec2{19, -4}, fonts::label, "", 18, TextLayout{.fitWidth = 15});
}

void PowerTray::updatePowerBar(int level, int pathLength) {
  stretchBar(level, powerBarLength(board_.state().levelRecord.comboThreshold, level, pathLength));
}

void PowerTray::emptyPowerBar() {
  stretchBar(0, emptyBarLength);
}

void PowerTray::stretchBar(int level, float length) {
  // The running stretch is cancelled before the length is tested, so a length of 0 or less halts
  // the bar where it stands and leaves both pictures alone.
  powerBarTransition_.cancel();
  if (length <= 0) return;
  // The bar has no picture for level 0 and borrows that of level 1, while the portrait's frames
  // are one ahead. Level 0 gives frames 1 and 1, level 2 gives 2 and 3.
  powerBar_->setFrame(std::max(level, 1));
  portraitFace_->setFrame(level + 1);
  powerBarTransition_ =
      scope().tween(powerBar_, {.width = length}, barStretchTime, ease::inOutQuad);
}

void PowerTray::showPowerLevel(int lastLevel, int level) {
  for (int each = 1; each <= maxPowerLevel; ++each) {
    const PowerupSlot& slot = powerupButtons_[each - 1];
    slot.image->alpha = slot.text->alpha = each <= level ? 1 : lockedAlpha;
    // A rise plays on each lit button, including those lit before: going from 1 to 2 plays on 1
    // and 2. An equal or lower level plays nothing, as with the constructor's call.
    if (each <= level && lastLevel < level) playLevelUp(each);
  }
}

void PowerTray::playLevelUp(int level) {
  const PowerupSlot& slot = powerupButtons_[level - 1];
  const Vec2 place = slot.button->position();
  // This effect is added before the button is raised, so it plays behind it. The overlay comes
  // last and plays in front.
  playEffect(fmt::format("power_level{}_in", level), place + Vec2{-6, -16});
  slot.button->toFront();
  slot.text->toFront();
  playEffect("powerupOverlay", place + Vec2{-9, 6});
  pulse(*slot.image);
}

void PowerTray::playEffect(const std::string& sequence, Vec2 position) {
  playOnce(addAt<Sprite>(position, board_.boardSequences()), sequence);
}

void PowerTray::showPowerupStock() {
  for (int level = 1; level <= maxPowerLevel; ++level) {
    const int stock = services_.powerups.powerInventory(powerupOfLevel(level));
    powerupButtons_[level - 1].text->setText(std::to_string(std::max(stock, 0)));
  }
}

}  // namespace zubbly
