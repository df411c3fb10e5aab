// Surprise crates: on a level never won, a crate may hold a bomb or a gift.
#pragma once

#include "board/play.h"

namespace zubbly {

class BoardHost;
class Scorekeeper;
class Services;
struct CrateItem;

// The row of the crate table that a draw from 1 to 100 falls on.
const CrateItem* crateItemFor(int draw);

class Crates {
 public:
  Crates(Play play, BoardHost& host, Scorekeeper& scorekeeper, Services& services,
         Group& bannerLayer);

  // Answers whether the crate was a bomb.
  bool openCrate(Vec2 position);

 private:
  void explode(Vec2 position);
  void give(const CrateItem& gift, Vec2 position);
  void floatAway(Shape& note);
  void introduceSurprises();
  void showCrateIntro();

  Play play_;
  BoardHost& host_;
  Scorekeeper& scorekeeper_;
  Services& services_;
  Group& bannerLayer_;
  bool levelNeverWon_;
};

}  // namespace zubbly
