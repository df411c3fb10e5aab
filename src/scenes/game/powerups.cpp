/*
 * Gives the tray's power-up buttons their behaviour. `accepts` decides whether a button responds;
 * `onPowerupTouch` then turns away wrong, wasted or unstocked uses before it records the use,
 * takes one from the stock and calls `takeEffect`. The effects reach the game through the board: a
 * cast, a score multiplier or an armed teleport.
 */
#include "scenes/game/powerups.h"

#include "board/board.h"
#include "engine/engine.h"
#include "scenes/game/banners.h"
#include "scenes/game/level_report.h"
#include "scenes/game/power_tray.h"
#include "scenes/game/tutorial.h"
#include "services/services.h"

namespace zubbly {
namespace {

constexpr std::array analyticsNames{"megamind", "score", "teleport"};
constexpr int doubled = 2;

}  // namespace

Powerups::Powerups(Board& board, PowerTray& tray, Tutorial& tutorial, Services& services)
    : board_(board), tray_(tray), tutorial_(tutorial), services_(services) {
  for (int level = 1; level <= maxPowerLevel; ++level) {
    Button& button = tray.powerupButton(level);
    // Both actions hold `this`, so this object must live as long as the buttons can be used.
    button.accepts = [this, level] { return accepts(level); };
    button.onRelease = [this, level] { onPowerupTouch(level); };
  }
}

// The power level is required in every case. During the tutorial a pending gift is then enough,
// and the locks for input, banners and the level's end are not looked at.
bool Powerups::accepts(int level) const {
  const GameState& state = board_.state();
  if (state.power.powerLevel < level) return false;
  if (state.tutorial.tutorialActive) return tutorial_.pendingAction() != TutorialGift::None;
  return !state.turn.levelOver && !state.isInputLocked() && !state.overlay.isBannerShowing();
}

void Powerups::onPowerupTouch(int level) {
  const TutorialGift asked = tutorial_.pendingAction();
  // The gifts are numbered like the power levels, so while one is asked for only its own button
  // works.
  if (asked != TutorialGift::None && asked != TutorialGift{level}) return;
  const Powerup powerup = powerupOfLevel(level);
  // Tested before anything is recorded, so a refused touch costs no stock and leaves the tutorial
  // step open.
  if (wouldBeWasted(powerup) || services_.powerups.powerInventory(powerup) <= 0) return;

  logLevelEvent(services_, "powerup_used", {{"powerup", analyticsNames.at(level - 1)}});
  services_.achievements.iteratePowerUse(powerup);
  services_.powerups.minusPower(powerup);
  tray_.showPowerupStock();
  if (asked == TutorialGift::Teleport) board_.state().tutorial.tutorialTeleportUsed = true;
  tutorial_.completePendingAction();
  takeEffect(powerup);
}

// A second use of these two would change nothing, since the multiplier is set to 2 rather than
// doubled again and the teleport is a flag. Megamind is not held back here.
bool Powerups::wouldBeWasted(Powerup powerup) const {
  const PowerState& power = board_.state().power;
  if (powerup == Powerup::DoublePoints && power.scoreMultiplier == doubled) {
    services_.engine.host().console.print("Score multiplier is already 2, not doing anything");
    return true;
  }
  return powerup == Powerup::Teleport && power.teleportArmed;
}

void Powerups::takeEffect(Powerup powerup) {
  PowerState& power = board_.state().power;
  if (powerup == Powerup::Megamind) {
    // The cast is handed to the banner as its action, whereas the other two change the state at
    // once and pass no action.
    showPowerupBanner(board_, services_, BannerKind::Megamind, [this] { board_.castMegamind(); });
  } else if (powerup == Powerup::DoublePoints) {
    services_.audio.playSound("doubleP");
    power.scoreMultiplier = doubled;
    showPowerupBanner(board_, services_, BannerKind::DoublePoints);
  } else {
    services_.audio.playSound("btnOpen");
    power.teleportArmed = true;
    showPowerupBanner(board_, services_, BannerKind::Teleport);
  }
}

}  // namespace zubbly
