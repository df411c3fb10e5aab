// How the end of an attempt is judged, and what it changes in the level's saved row.
#pragma once

#include "board/game_state.h"
#include "save/records.h"

namespace zubbly {

struct LevelResult {
  bool won = false;
  bool neverWonBefore = false;
  int starsBefore = 0;
  LevelScoreRow row;  // as it stands after this result
};

// The stars of a winning score: a win is worth one whatever it scored.
int starsFor(const LevelRecord& level, int score);

// For an attempt that has been lost.
bool isNearlyWon(const LevelRecord& level, const Progress& progress);

LevelResult tallyResult(const LevelScoreRow& stored, const LevelRecord& level,
                        const Progress& progress, bool won);

// A level's first three stars earn a power orb, once the player has been shown what orbs are for.
bool earnsOrb(int stars, int starsBefore, int world, int level);

}  // namespace zubbly
