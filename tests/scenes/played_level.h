// The game scene on a small level of green aliens, where every path is there to be drawn.
#pragma once

#include <gmock/gmock.h>

#include "scenes/game/game_scene.h"
#include "support/test_game.h"

namespace zubbly {

// Five rows of seven, with the hero at the bottom left. In every mode, two paths of three aliens
// meet the goal. Stars come at 600, 700 and 800 points, and no path earns a power level.
LevelRecord twoPathLevel(GameMode mode = GameMode::Points, int turnsAllowed = 2);

class PlayedLevel {
 public:
  TestDevice device;
  TestGame game{device};
  Services& services = game.services;
  Player& player = services.player;

  // Stops as the mission panel begins to show.
  void enter(const LevelRecord& record, int world = 1, int level = 9);
  // Goes on until the board takes a drag.
  void start(const LevelRecord& record, int world = 1, int level = 9);

  const Board& board() { return currentGameScene(game.engine)->board(); }
  const GameState& state() { return board().state(); }
  LevelScoreRow savedRow();
  int hearts() const { return services.hearts.numHearts(); }
  std::string textOf(std::string_view id) const;
  bool logged(const std::string& event) const;

  // Along the hero's row, to the right if there is room. `drag` leaves the finger down.
  void drag(int aliens = 3);
  void munch(int aliens = 3);
  // Waits for the board, tapping any message away.
  void settle();
  // Waits until it has come to rest on the screen.
  void await(std::string_view what);
  void press(std::string_view what);
  bool isOnMap();

 private:
  Vec2 finger_;
};

}  // namespace zubbly
