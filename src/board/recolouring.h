// Plain aliens changing colour: by the Megamind power-up, or by the clock of a level that has one.
#pragma once

#include <vector>

#include "board/play.h"

namespace zubbly {

// The aliens vanish and come back in whatever colour `paint` has given them in between.
void fadeAliensThrough(Play play, std::vector<Cell> cells, std::function<void(Tile&)> paint);

// Gives the plain aliens within two steps of the hero one colour.
void castMegamind(Play play);

class ColourRefresh {
 public:
  explicit ColourRefresh(Play play) : play_(play) { start(); }

  // What a refresh does; `forced` when it makes up for one that was held back. A running timer
  // keeps the routine that it was started with.
  using Routine = std::function<void(bool forced)>;
  Routine refreshBoard = [this](bool) { recolourAliens(); };

  // Starts the period afresh. A level without `colourRefresh` has none.
  void start();
  void stop() { refreshTimer_.cancel(); }
  void setPaused(bool paused) {
    if (paused) {
      refreshTimer_.pause();
    } else {
      refreshTimer_.resume();
    }
  }

  // Makes up for a refresh that a drag held back.
  void catchUp();

 private:
  void onTimer(const Routine& routine);
  void recolourAliens();

  Play play_;
  Task refreshTimer_;
  bool refreshPending_ = false;
};

}  // namespace zubbly
