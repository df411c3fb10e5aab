// Everything that the board and the game scene know about the level being played.
#pragma once

#include <vector>

#include "board/board_state.h"
#include "catalogue/level_record.h"
#include "engine/millis.h"

namespace zubbly {

// What a continue buys: moves or, on a timed level, time.
inline constexpr int continueMoves = 4;
inline constexpr Millis continueTime = 21000;

// How far the attempt has come.
struct Progress {
  int score = 0;
  int movesUsed = 0;  // bites and bombs can take it past the moves allowed
  int movesLeftAtBonus = 0;
  Millis timeLeft = 0;  // on a timed level
  std::vector<LevelTarget> targets;
  int minisSaved = 0;
  int puddlesLeft = 0;  // includes the ice cubes that will melt into puddles
  int iceCubesLeft = 0;
};

// What keeps overlapping animations, input and the end of the turn apart.
struct TurnState {
  Path path;

  bool settlePending = true;   // the end-of-turn sequence is due once nothing moves
  bool moveSearchDue = false;  // colours have changed, or a search had to be put off
  bool pathResolving = false;
  bool levelOver = false;
  bool bonusActive = false;

  int tilesMoving = 0;  // pieces travelling along a route
  int blastSpritesPlaying = 0;
  int tilesChanging = 0;   // swaps, jumps, teleports and recolourings under way
  int effectsPending = 0;  // delayed effects that the goal and the moves left still wait for

  std::vector<Cell> fatHitList;

  // Nothing falls while this holds.
  bool boardBusy() const { return tilesMoving > 0 || blastSpritesPlaying > 0; }
  bool isAnimating() const { return boardBusy() || tilesChanging > 0 || effectsPending > 0; }
};

// Set by whatever lies over the board: banners, panels and the tutorial.
struct OverlayState {
  bool inputLocked = false;
  bool playSuspended = true;  // stops the level clock
  bool powerupBannerShowing = false;
  bool introBannerShowing = false;

  bool isBannerShowing() const { return powerupBannerShowing || introBannerShowing; }
};

struct PowerState {
  int powerLevel = 0;  // 0 to 3; the next path spends it
  int scoreMultiplier = 1;
  bool teleportArmed = false;
};

struct TutorialState {
  bool tutorialActive = false;
  bool tutorialTeleportUsed = false;
};

struct GameState {
  LevelRecord levelRecord;
  BoardState board;
  Progress progress;
  TurnState turn;
  OverlayState overlay;
  PowerState power;
  TutorialState tutorial;

  bool timedLevel() const { return levelRecord.levelTime != 0; }
  int movesLeft() const { return levelRecord.turnsAllowed - progress.movesUsed; }
  int secondsLeft() const { return static_cast<int>(progress.timeLeft / 1000); }

  // Touches on the board and on the power-up buttons are ignored while this holds.
  bool isInputLocked() const {
    return overlay.inputLocked || turn.tilesMoving > 0 || turn.tilesChanging > 0 ||
           turn.effectsPending > 0;
  }
};

}  // namespace zubbly
