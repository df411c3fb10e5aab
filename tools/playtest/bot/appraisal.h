// What a path is worth to a player who knows the goal but cannot know what will fall next.
#pragma once

#include "bot/sight.h"

namespace zubbly {

// Values are in plain aliens that count for nothing else.
class Appraisal {
 public:
  explicit Appraisal(const Sight& sight);

  float operator()(const Path& path) const;

 private:
  struct Outcome;

  int missing(TileType type, FrameId frameId = FrameId::Green) const;
  bool needsBlasts() const;
  std::vector<Cell> findAims() const;
  bool liesUnderMini(Cell cell) const;

  void walk(const Path& path, Outcome& outcome) const;
  void blast(const Path& path, Outcome& outcome) const;
  void hit(Cell cell, int fatDamage, Outcome& outcome) const;
  void cleanFloor(Cell cell, Outcome& outcome) const;
  float chargeValue(int plainAliens) const;
  float standpointValue(Cell end) const;

  const Sight& sight_;
  const GameState& state_ = sight_.state;
  const BoardState& board_ = state_.board;
  const GameMode mode_ = state_.levelRecord.gameMode;
  const std::vector<Cell> minis_ = board_.cellsHolding(TileType::MiniMonster);
  const bool needsBlasts_ = needsBlasts();
  const std::vector<Cell> aims_ = findAims();  // the cells that the goal waits on
};

}  // namespace zubbly
