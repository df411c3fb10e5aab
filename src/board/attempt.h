// One attempt at a level: the board's working parts, and the order in which they act.
#pragma once

#include "board/blasts.h"
#include "board/bonus.h"
#include "board/cannibals.h"
#include "board/crates.h"
#include "board/eating.h"
#include "board/floor.h"
#include "board/gravity.h"
#include "board/idle_animations.h"
#include "board/path_input.h"
#include "board/path_preview.h"
#include "board/path_resolver.h"
#include "board/power_sprites.h"
#include "board/recolouring.h"
#include "board/reshuffler.h"
#include "board/scorekeeper.h"
#include "board/special_aliens.h"

namespace zubbly {

// A restart makes a new one, so no timer, sprite or banner of the old can reach the new board.
class Attempt {
 public:
  Attempt(GameState& state, BoardHost& host, Services& services, SequencesRef sequences,
          Group& boardLayer, Group& bannerLayer);
  ~Attempt();

  void boardFrameStep();
  void stepLevelClock();
  void continueLevel();

 private:
  friend class Board;

  void runEndOfTurn();
  void endLevel();

  GameState& state_;
  BoardHost& host_;
  Scope scope_;
  Handle<Group> boardGroup_;
  Handle<Group> banners_;
  BoardView view_;
  Play play_;

  Scorekeeper scorekeeper_{play_, host_};
  PowerSprites powerSprites_{play_};
  Floor floor_;
  Crates crates_;
  Eating eating_;
  Blasts blasts_{play_, host_, scorekeeper_, floor_, eating_};
  PathResolver resolver_;
  PathPreview preview_{play_, host_};
  PathInput input_{play_, preview_, resolver_, powerSprites_};
  Gravity gravity_;
  Cannibals cannibals_{play_, scorekeeper_, eating_};
  SpecialAliens specialAliens_{play_, floor_};
  ColourRefresh colourRefresh_{play_};
  Reshuffler reshuffler_{play_, host_, input_, colourRefresh_};
  Bonus bonus_{play_, resolver_, *banners_};
  IdleAnimations idleAnimations_;
};

}  // namespace zubbly
