// The puddles and ice cubes under the aliens: cleaning them, melting them and making more.
#pragma once

#include "board/play.h"

namespace zubbly {

class Achievements;
class BoardHost;

class Floor {
 public:
  Floor(Play play, BoardHost& host, Achievements& achievements)
      : play_(play), host_(host), achievements_(achievements) {}

  // Whatever lies in the cell stops mattering at once, and is seen and counted to go after `delay`.
  void clean(Cell cell, Millis delay);
  void freeze(Cell cell);

 private:
  void cleanPuddle(Cell cell);
  void breakIceCube(Cell cell);
  void fadeIn(Cell cell, FloorTile piece, Millis time);

  Play play_;
  BoardHost& host_;
  Achievements& achievements_;
};

}  // namespace zubbly
