/*
 * Lays out the top strip of the HUD once, and from then on rewrites just its texts and stars. The
 * background bar is placed first, because the score box, both texts and the stars take their
 * heights from it in turn. The numbers are read from the game state by reference at the moment
 * showScore or showMoves runs, so a change of state appears only after the matching call.
 */
#include "scenes/game/score_bar.h"

#include "board/game_state.h"
#include "engine/engine.h"
#include "scenes/game/hud_atlas.h"
#include "ui/background_size.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr int emptyStar = 1;
constexpr int fullStar = 2;
constexpr float starSpacing = 18;

}  // namespace

ScoreBar::ScoreBar(Engine& engine, const HudAtlas& atlas, const GameState& state)
    : Group(engine), state_(state), topBar_(add<FrameImage>(atlas.hudSheet, "top_bar")) {
  const float centre = engine.screen().centre().x;
  topBar_.width = backgroundSize(engine.screen()).width;
  topBar_.moveTo({centre, std::floor(topBar_.height / 2)});

  addAt<FrameImage>({centre, 24}, atlas.hudSheet, state.timedLevel() ? "xsecsBox" : "munchBox1");
  auto& scoreBox = add<FrameImage>(atlas.hudSheet, "pointsBox");
  scoreBox.moveTo({scoreBox.width / 2 + 3, topBar_.y - 1});
  scoreText_ = addAt<BitmapText>({scoreBox.x, scoreBox.y - 5}, fonts::counter, "", 18,
                                 TextLayout{.fitWidth = 62});
  scoreText_->id = "scoreText";
  movesText_ =
      addAt<BitmapText>({centre, scoreBox.y - 7}, fonts::title, "", 34, TextLayout{.fitWidth = 46});
  movesText_->id = "movesText";

  // The first star stands 11 past the right edge of the score box and the others 18 apart, the
  // middle one 10 lower.
  Vec2 place{std::floor(scoreBox.x + scoreBox.width / 2 + 11), 0};
  for (const float drop : {-7.0f, 3.0f, -7.0f}) {
    place.y = scoreBox.y + drop;
    hudStars_.emplace_back(addAt<Sprite>(place, atlas.hudSequences, "star"));
    place.x += starSpacing;
  }
  showScore();
  showMoves();
}

void ScoreBar::showScore() {
  const int score = state_.progress.score;
  scoreText_->setText(std::to_string(score));
  for (std::size_t i = 0; i < hudStars_.size(); ++i) {
    // A score equal to the threshold already fills the star.
    hudStars_[i]->setFrame(score >= state_.levelRecord.levelScores[i] ? fullStar : emptyStar);
  }
}

void ScoreBar::showMoves() {
  // Moves are held at zero here, while seconds are shown as they come.
  const int left = state_.timedLevel() ? state_.secondsLeft() : std::max(state_.movesLeft(), 0);
  movesText_->setText(std::to_string(left));
}

}  // namespace zubbly
