// What a world's scores mean for its map: the state of each node, and where the hero stands.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "save/records.h"
#include "services/score_records.h"

namespace zubbly {

// In the order of the node atlas's last five frames.
enum class NodeState { Locked, Open, OneStar, TwoStars, ThreeStars };

// Levels count from 1.
class MapProgress {
 public:
  explicit MapProgress(std::vector<LevelScoreRow> scoreRows) : scoreRows_(std::move(scoreRows)) {}

  const LevelScoreRow& row(int level) const { return scoreRows_.at(level - 1); }
  // The last level with a score; 0 when there is none.
  int levelReached() const;
  NodeState nodeState(int level) const;
  int characterNode(int nodeCount) const;

 private:
  std::vector<LevelScoreRow> scoreRows_;
};

// The friend to mark on a level: the last whose furthest level of the world, past the first, it is.
std::optional<FriendScoreRow> friendMarker(std::span<const FriendScores> friends, int world,
                                           int level);

}  // namespace zubbly
