/*
 * Leads the player through a tutorial level step by step. After the first message, setUp hands out
 * the gift or shows the path to trace, and each advanceTutorial then clears the hints and brings
 * the next message. That banner's callbacks do the rest: coming to rest it lights the next tiles,
 * and leaving it shows the next gesture. The lock on input and the flag that the tutorial is
 * active live in the board's state, shared with the rest of the game.
 */
#include "scenes/game/tutorial.h"

#include "board/board.h"
#include "engine/engine.h"
#include "scenes/game/banners.h"
#include "scenes/game/power_tray.h"
#include "scenes/game/tutorial_hand.h"
#include "services/services.h"

namespace zubbly {
namespace {

constexpr Millis heroWalkTime = 1000;
constexpr Millis shadeDelay = 250;
// A second, hasty press of the back key must not pause the game.
constexpr Millis backKeyRest = 100;
constexpr Colour shadeColour = Colour::black().faded(0.2f);
// The board is dark, so the shades alone would not make the lit path stand out.
constexpr Colour litFloorColour = Colour::rgb(255, 240, 160).faded(0.42f);

}  // namespace

Tutorial::Tutorial(Board& board, PowerTray& tray, Services& services, MissionIcon missionIcon)
    : board_(board), tray_(tray), services_(services), missionIcon_(std::move(missionIcon)) {}

void Tutorial::setUp() {
  GameState& state = board_.state();
  // One left armed by the last attempt would take the touches that the tutorial asks for.
  if (std::exchange(state.power.teleportArmed, false)) {
    services_.powerups.addPower(Powerup::Teleport, 1);
  }

  const LevelRecord& level = state.levelRecord;
  // Without a gift the hand traces the path at once. With one, it points at a button first and the
  // board stays locked.
  if (level.tutorialPowerup == TutorialGift::None) {
    showPathGesture();
  } else {
    giveGift(level.tutorialPowerup);
  }
  tray_.showPowerupStock();
  if (level.tutorialHideGrid) {
    // Nothing needs shading here, as no tile is left unlit.
    board_.lightEveryTile();
  } else {
    shadeUnlitTiles();
  }
}

void Tutorial::giveGift(TutorialGift gift) {
  tutorialPendingAction_ = gift;
  board_.state().overlay.inputLocked = true;
  const auto pointAtButton = [this](const Button& button) {
    // The button's position has the centre taken off because gestures are counted from there, and
    // TutorialHand adds it back.
    showHand(pointAt(button.position() - services_.engine.screen().centre()));
  };
  if (gift == TutorialGift::Orb) {
    services_.player.addOrbs(1);
    return pointAtButton(tray_.powerPlusButton());
  }
  // The gift's own value serves as the power level, so the enumerators must keep matching the
  // levels.
  const int level = static_cast<int>(gift);
  services_.powerups.addPower(powerupOfLevel(level), 1);
  board_.chargePower(level);
  tray_.updatePowerBar(level, board_.state().levelRecord.comboThreshold.at(level) - 1);
  tray_.showPowerLevel(0, level);
  pointAtButton(tray_.powerupButton(level));
}

void Tutorial::completePendingAction() {
  // With no gift pending this does nothing, so a repeated call cannot lift a lock that something
  // else has set.
  if (std::exchange(tutorialPendingAction_, TutorialGift::None) == TutorialGift::None) return;
  board_.state().overlay.inputLocked = false;
  removeHints();
}

void Tutorial::advanceTutorial() {
  removeHints();
  const auto& messages = board_.state().levelRecord.tutorialMessages;
  // The step starts at 1 for the message already shown. With three messages, two calls bring the
  // second and third, and the next call finishes.
  if (++tutorialStep_ <= std::ssize(messages)) {
    stepTutorialPanel();
  } else {
    finish();
  }
}

void Tutorial::stepTutorialPanel() {
  const LevelRecord& level = board_.state().levelRecord;
  messageWaiting_ = true;
  message_ = showMissionBanner(
      board_, services_, tutorialMessage(level, tutorialStep_, missionIcon_), heroWalkTime,
      {.onRest = [this] { onMessageShown(); }, .onLeave = [this] { onMessageDismissed(); }});
}

void Tutorial::onMessageShown() {
  GameState& state = board_.state();
  if (tutorialStep_ == std::ssize(state.levelRecord.tutorialMessages)) {
    // The last message asks for no path, and clearing the flag now also keeps its dismissal from
    // showing a gesture.
    state.tutorial.tutorialActive = false;
    return;
  }
  board_.lightNextTutorialTiles();
  // The delay belongs to the message, so it goes if the message is removed first.
  message_->scope().after(shadeDelay, [this] { shadeUnlitTiles(); });
}

void Tutorial::onMessageDismissed() {
  if (board_.state().tutorial.tutorialActive) showPathGesture();
  // This runs in the attempt's scope because the message itself is on its way out.
  board_.attemptScope().after(backKeyRest, [this] { messageWaiting_ = false; });
}

void Tutorial::finish() {
  board_.state().tutorial.tutorialActive = false;
  message_.remove();
  removeHints();
}

void Tutorial::showPathGesture() {
  const Player& player = services_.player;
  const auto gesture = pathGesture(player.currentWorld, player.currentLevel, tutorialStep_);
  // Many levels and steps have no gesture, and then no hand appears.
  if (gesture) showHand(*gesture);
}

void Tutorial::showHand(const Gesture& gesture) {
  hand_ = board_.attemptBanners().add<TutorialHand>(gesture);
  hand_->toBack();
}

void Tutorial::shadeUnlitTiles() {
  const GameState& state = board_.state();
  const Size size{state.levelRecord.tileW, state.levelRecord.tileH};
  shades_ = board_.boardGroup().add<Group>();
  litFloor_ = board_.boardGroup().add<Group>();
  // The lit floor goes beneath the pieces, while the shades stay above them.
  litFloor_->toBack();
  for (const Tile& tile : state.board.boardTiles) {
    if (tile.type == TileType::Hero || tile.type == TileType::Hole) continue;
    Group& layer = tile.isLit() ? *litFloor_ : *shades_;
    layer.addAt<Rectangle>(board_.positionOf(tile.cell), size,
                           tile.isLit() ? litFloorColour : shadeColour);
  }
}

// Also called when some hints were never put up, as on a level with its whole board lit.
void Tutorial::removeHints() {
  hand_.remove();
  shades_.remove();
  litFloor_.remove();
}

}  // namespace zubbly
