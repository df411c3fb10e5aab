// Which tiles make a path, whether it is accepted, and what it is worth.
#pragma once

#include <optional>

#include "board/board_state.h"

namespace zubbly {

inline constexpr int minPathAliens = 3;

// What decides, apart from the board itself, which tiles a path may take.
struct PathConditions {
  int powerLevel = 0;  // any level admits frozen aliens
  bool tutorialActive = false;
};

// The colour that the next plain alien must have. A ghost frees the choice again.
std::optional<FrameId> pathColour(const BoardState& board, const Path& path);

// Whether `cell` may become the next tile of a path that holds at least the hero.
bool mayJoinPath(const BoardState& board, const Path& path, Cell cell, PathConditions conditions);

int countInPath(const BoardState& board, const Path& path, TileType piece);

bool isPathAccepted(const BoardState& board, const Path& path);

// The tutorial's demand: no lit must-get tile is left out.
bool holdsEveryMustGet(const BoardState& board, const Path& path);

int earnedPowerLevel(int plainAliens, const ComboThresholds& thresholds);

// The level shown while dragging. It counts fat aliens too, so it may promise too much.
int previewPowerLevel(const BoardState& board, const Path& path, const ComboThresholds& thresholds);

// The points of the tile at `position` in a path, the hero being 0.
constexpr int tileScore(int position) {
  constexpr int firstPoints = 100;
  constexpr int raise = 50;
  constexpr int tilesPerRaise = 3;
  return firstPoints + raise * ((position - 1) / tilesPerRaise);
}

// `length` counts the hero.
int pathScore(int length);

}  // namespace zubbly
