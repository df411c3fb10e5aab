// Guides one attempt at a tutorial level: its gift, its hints and a message after every path.
#pragma once

#include "engine/group.h"
#include "scenes/game/rules/mission.h"

namespace zubbly {

class Board;
class PowerTray;
class Services;
struct Gesture;

// Everything it shows belongs to the board's attempt, and goes with it.
class Tutorial {
 public:
  // The messages repeat the icon of the mission panel.
  Tutorial(Board& board, PowerTray& tray, Services& services, MissionIcon missionIcon);

  // Once the first message has gone.
  void setUp();
  void advanceTutorial();
  // The level has been won before the last message.
  void finish();

  // The gift that the player has to use before the board opens.
  TutorialGift pendingAction() const { return tutorialPendingAction_; }
  void completePendingAction();
  // From an accepted path until its message has been dismissed.
  bool isMessageWaiting() const { return messageWaiting_; }

 private:
  void giveGift(TutorialGift gift);
  void stepTutorialPanel();
  void onMessageShown();
  void onMessageDismissed();
  void showPathGesture();
  void showHand(const Gesture& gesture);
  void shadeUnlitTiles();
  void removeHints();

  Board& board_;
  PowerTray& tray_;
  Services& services_;
  MissionIcon missionIcon_;
  int tutorialStep_ = 1;
  TutorialGift tutorialPendingAction_ = TutorialGift::None;
  bool messageWaiting_ = false;
  Handle<DisplayObject> message_;
  Handle<DisplayObject> hand_;
  Handle<Group> shades_;
  Handle<Group> litFloor_;
};

}  // namespace zubbly
