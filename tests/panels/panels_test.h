// A whole game with nothing on the stage but the panels that a test opens.
#pragma once

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace zubbly {

class PanelsTest : public testing::Test {
 protected:
  // Long enough for any panel to slide, or for the sandbox to answer and a popup to follow.
  static constexpr Millis settleTime = 550;

  PanelsTest() { launch(); }

  // Starts the game, killing the one that runs.
  void launch() { game.emplace(device); }

  Panels& panels() { return game->game.panels; }
  Sandbox& sandbox() { return game->game.sandbox; }
  Player& player() { return game->services.player; }

  void settle() { game->wait(settleTime); }
  void press(std::string_view what) {
    game->tapOn(what);
    settle();
  }
  void expectPopup(std::string_view text) {
    EXPECT_THAT(game->texts(), testing::Contains(text));
    press("popupOk");
  }

  TestDevice device;
  std::optional<TestGame> game;
};

}  // namespace zubbly
