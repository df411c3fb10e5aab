/*
 * Reads the state of a world's map out of its score rows; a score above 0 counts as a level
 * played.
 */
#include "scenes/level_select/map_progress.h"

namespace zubbly {

int MapProgress::levelReached() const {
  // Searches from the end, so gaps don't matter: scores 100, 0, 50 give 3.
  auto level = static_cast<int>(scoreRows_.size());
  while (level > 0 && row(level).score <= 0) --level;
  return level;
}

NodeState MapProgress::nodeState(int level) const {
  if (row(level).score > 0) {
    if (row(level).stars >= maxStars) return NodeState::ThreeStars;
    return row(level).stars == 2 ? NodeState::TwoStars : NodeState::OneStar;
  }
  // Level 1 is tested first, as row(0) would throw.
  return level == 1 || row(level - 1).score > 0 ? NodeState::Open : NodeState::Locked;
}

int MapProgress::characterNode(int nodeCount) const {
  if (nodeState(1) == NodeState::Open) return 1;
  int node = 1;
  while (node < nodeCount && nodeState(node + 1) != NodeState::Locked) ++node;
  return node;
}

std::optional<FriendScoreRow> friendMarker(std::span<const FriendScores> friends, int world,
                                           int level) {
  std::optional<FriendScoreRow> marker;
  for (const FriendScores& each : friends) {
    ScoreEntry furthest{.level = 1};
    for (const ScoreEntry& entry : each.scores) {
      if (entry.world == world && entry.level > furthest.level) furthest = entry;
    }
    if (level > 1 && furthest.level == level) {
      marker = {each.name, each.image, each.playerId, furthest.score};
    }
  }
  return marker;
}

}  // namespace zubbly
