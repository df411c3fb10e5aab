// A player who finds the way through the whole game by touches: menu, maps, panels and story.
#pragma once

#include <functional>

#include "bot/trial.h"

namespace zubbly {

// Every function throws, saying what is on the screen, when the game does not let it go on.
class Campaign {
 public:
  // The game must have been started.
  Campaign(Simulation& game, std::uint64_t seed);

  // Of a first start: watches the intro, and wins the level it leads into.
  void winFirstLevel();
  // Goes there from the menu or any map, and tries until it is won. Ends on a map.
  void win(LevelId id);
  // Wins every level, going back for stars where a world needs them. Reports each win.
  void winEverything(const std::vector<LevelId>& levels, const std::function<void(LevelId)>& onWin);

  int attempts() const { return attempts_; }

 private:
  bool isOn(std::string_view scene) const;
  void tapUntil(std::string_view what, const std::function<bool()>& done);
  void swipe(Vec2 from, Vec2 to);
  void settleOnMap();
  void goToMenu();
  void goToWorld(int world);
  void openInfoPanel(LevelId id);
  bool playAndLeave();
  void earnStarsFor(int world, const std::vector<LevelId>& won);

  Simulation& game_;
  Services& services_ = game_.game.services;
  Bot bot_;
  int attempts_ = 0;
};

}  // namespace zubbly
