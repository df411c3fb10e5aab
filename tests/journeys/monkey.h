// A player without sense or mercy. Its seed decides its device, its save and all that it does.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bot/bot.h"
#include "support/test_game.h"

namespace zubbly {

// What monkeys have seen and done.
struct Travels {
  Millis gameTime = 0;
  std::map<std::string, int> counts;  // of screens opened, buttons tapped, antics and events
  std::set<std::pair<int, int>> levels;
};

class Monkey {
 public:
  Monkey(std::uint64_t seed, Travels& travels);

  // Throws at the first thing that goes wrong. Ends on the menu.
  void play(Millis time);

 private:
  struct Antic {
    const char* name;
    int weight;
    void (Monkey::*perform)();
  };

  // Each monkey has its own habits: some antics it loves, and some it never thinks of.
  std::vector<Antic> pickHabits();
  void launch();
  void watchFrame();
  void noteScreens();
  void hesitate();

  Vec2 anywhere();
  Vec2 aim();
  void tapControl();
  void headForALevel();
  void doubleTap();
  void tapPicture();
  void tapBlindly();
  void drag();
  void holdFinger();
  void pressBack();
  void idle();

  void drawPath();
  void playSensibly();
  void playToTheEnd();

  void suspend();
  void shiftClock();
  void upsetNetwork();
  void restart();
  void goHome();

  Engine& engine() { return game_->game.engine; }
  std::array<Connection*, 5> connections();

  Random random_;
  Travels& travels_;
  TestDevice device_;
  MemoryCredentials keyring_;
  std::int64_t wallTime_ = SimulationOptions().startTime;
  std::optional<Simulation> game_;
  std::optional<Scope> watch_;
  std::set<std::string> screens_;
  DrawList picture_;
  std::int64_t frames_ = 0;
};

}  // namespace zubbly
