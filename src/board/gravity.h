// Lets aliens fall and slide into gaps, refills the columns and rescues mini monsters.
#pragma once

#include "board/play.h"

namespace zubbly {

class Achievements;
class BoardHost;

class Gravity {
 public:
  Gravity(Play play, BoardHost& host, Achievements& achievements)
      : play_(play), host_(host), achievements_(achievements) {}

  // One frame. Answers whether anything is still falling or about to.
  bool step();

 private:
  void walkBoard();
  void visit(Tile& tile);
  void refillColumn(Cell lowest);
  bool isMiniDue() const;
  void moveInto(Tile& from, Tile& gap);
  void descend(Tile& tile);

  bool seesMotion() const;
  void rescueMinis();

  Play play_;
  BoardHost& host_;
  Achievements& achievements_;
};

}  // namespace zubbly
