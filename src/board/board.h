// A playable board: its rules, its animation and its input, for a scene to put a HUD round.
#pragma once

#include <memory>

#include "board/board_host.h"
#include "board/camera.h"
#include "board/game_state.h"
#include "engine/group.h"
#include "engine/sprite.h"

namespace zubbly {

class Attempt;
class Services;

struct BoardLayers {
  // The backdrop and the board go on top of what is here already, and the camera scrolls it all.
  Group& world;
  // For the board's own banners; it belongs above the HUD.
  Group& banners;
};

class Board {
 public:
  // Builds the first attempt at the player's current level, without calling the host. Nothing
  // moves until start().
  Board(LevelRecord level, BoardLayers layers, Services& services, BoardHost& host);
  ~Board();

  // The scene writes `overlay`, `power` and `tutorial`; the rest is the board's.
  GameState& state() { return state_; }
  const GameState& state() const { return state_; }
  // For the hero's power effects on the HUD.
  const SequencesRef& boardSequences() const { return sequences_; }

  void start();
  // For good: the scene is being left.
  void stop();

  // A new attempt, suspended as the first one was. Only the camera, an armed Teleport and
  // `tutorialTeleportUsed` carry over. Not to be called from within a call to the host.
  void restartLevel();
  // After a lost level: more moves or time on the same board.
  void continueLevel();
  // For the pause panel: stops the level clock and the colour refresh.
  void setPaused(bool paused);

  // These end with the attempt, and whatever the scene puts in them.
  Scope& attemptScope();
  Group& attemptBanners();
  Group& boardGroup();

  // The centre of a cell, in boardGroup() and on the screen.
  Vec2 positionOf(Cell cell) const;
  Vec2 screenPositionOf(Cell cell) const;

  // At rest, and a touch would be taken.
  bool isReady() const;

  void castMegamind();
  // Sets the power level and shows it on the hero. The power bar is the caller's to update.
  void chargePower(int level);
  void lightNextTutorialTiles();
  void lightEveryTile();

 private:
  void buildBoard();
  void boardFrameStep();
  void moveCamera();

  GameState state_;
  BoardLayers layers_;
  Services& services_;
  BoardHost& host_;
  SequencesRef sequences_;
  Camera camera_;
  std::unique_ptr<Attempt> attempt_;
  Scope listeners_;
  bool started_ = false;
};

}  // namespace zubbly
