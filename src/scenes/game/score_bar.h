// The top bar of the HUD: the score, its three stars and the moves or seconds left.
#pragma once

#include <vector>

#include "engine/group.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace zubbly {

struct GameState;
struct HudAtlas;

class ScoreBar : public Group {
 public:
  ScoreBar(Engine& engine, const HudAtlas& atlas, const GameState& state);

  // The line on which the objective boxes stand.
  float objectivesY() const { return topBar_.y - 3; }

  void showScore();
  void showMoves();

 private:
  const GameState& state_;
  FrameImage& topBar_;
  Handle<Text> scoreText_;
  Handle<Text> movesText_;
  std::vector<Handle<Sprite>> hudStars_;
};

}  // namespace zubbly
