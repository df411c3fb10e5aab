/*
 * Spends the moves left after a win on automatic paths. The first call of spendBonusMoves()
 * records how many there are and shows the banner; each successful call schedules one path, which
 * playBonusPath() draws at random and gives to the PathResolver. Nothing here goes on to the next
 * path, so the caller must ask again after each one until the answer is false.
 */
#include "board/bonus.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/path_resolver.h"
#include "board/rules/random_paths.h"
#include "engine/engine.h"
#include "engine/timeline.h"
#include "services/audio.h"

namespace zubbly {
namespace {

constexpr Millis bannerWait = 3000;
constexpr int movesPerFullPath = 3;
constexpr int longPathSteps = 8;
constexpr int shortPathSteps = 5;

// The pictures show the word being bitten through.
constexpr int firstBannerPicture = 6;
constexpr int lastBannerPicture = 12;
constexpr Size bannerSize{233, 95};
constexpr float bannerExitDepth = 200;

void showBannerPicture(Group& banner, int number) {
  banner.removeChildren();
  banner.add<Image>(fmt::format("images/megamunch/MegaMunch_{:04}.png", number), bannerSize);
}

}  // namespace

bool Bonus::spendBonusMoves() {
  GameState& state = play_.state;
  // Read before the flag is overwritten below; it tells the first call from the later ones.
  const bool starting = !state.turn.bonusActive;
  state.turn.bonusActive = state.movesLeft() > 0;
  if (!state.turn.bonusActive) return false;
  if (starting) {
    state.progress.movesLeftAtBonus = state.movesLeft();
    showBanner();
  }
  // The banner's steps take 500 + 700 + 6 × 30 + 200 + 600 = 2180 ms, so it has gone before the
  // first path begins at 3000.
  play_.countAfter(starting ? bannerWait : 0, [this] { playBonusPath(); });
  return true;
}

void Bonus::showBanner() {
  const Screen& screen = bannerLayer_.engine().screen();
  auto& banner = bannerLayer_.addAt<Group>(screen.centre());
  banner.setScale(0.1f);
  banner.alpha = 0.4f;
  showBannerPicture(banner, firstBannerPicture);

  Timeline show(play_.scope);
  show.tween(banner, {.scale = 1, .alpha = 1}, 500, ease::inQuad).wait(700).call([this] {
    play_.audio.playSound("chomp");
  });
  for (int number = firstBannerPicture + 1; number <= lastBannerPicture; ++number) {
    // `number` is copied because the loop is over before the call runs. The banner is held by
    // reference, so its removal must stay the last step.
    show.wait(30).call([&banner, number] { showBannerPicture(banner, number); });
  }
  show.wait(200)
      .tween(banner, {.y = screen.height + bannerExitDepth}, 600, ease::inQuad)
      .remove(banner);
}

void Bonus::playBonusPath() {
  GameState& state = play_.state;
  // Seven moves go as 3, 3 and 1: two long paths with line combos, then a short one without. A
  // remainder of 2 still asks for a long path, but gets no combos.
  const int moves = std::min(state.movesLeft(), movesPerFullPath);
  state.progress.movesUsed += moves;
  state.turn.path =
      drawBonusPath(state.board, moves > 1 ? longPathSteps : shortPathSteps, play_.random);
  resolver_.resolvePath(moves == movesPerFullPath ? LineCombos::RowAndColumn : LineCombos::None);
}

}  // namespace zubbly
