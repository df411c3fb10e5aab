/*
 * Runs a level attempt frame by frame. boardFrameStep() lets gravity act until nothing moves and
 * no effect is pending, then runEndOfTurn() judges the goal and gives the aliens their turn.
 * stepLevelClock() does the timing for timed levels. Both finish through endLevel(), which acts
 * once until continueLevel() lifts levelOver again.
 */
#include "board/attempt.h"

#include <algorithm>

#include "board/board_host.h"
#include "engine/engine.h"
#include "services/services.h"

namespace zubbly {

Attempt::Attempt(GameState& state, BoardHost& host, Services& services, SequencesRef sequences,
                 Group& boardLayer, Group& bannerLayer)
    : state_(state),
      host_(host),
      scope_(services.engine),
      boardGroup_(boardLayer.add<Group>()),
      banners_(bannerLayer.add<Group>()),
      view_(*boardGroup_, state, std::move(sequences)),
      play_{state, view_, scope_, services.audio, services.engine.rulesRandom()},
      floor_(play_, host, services.achievements),
      crates_(play_, host, scorekeeper_, services, *banners_),
      eating_(play_, crates_, services.achievements),
      resolver_(play_, {host, services.achievements, scorekeeper_, floor_, eating_, blasts_,
                        powerSprites_}),
      gravity_(play_, host, services.achievements),
      idleAnimations_(play_, services.engine.cosmeticRandom()) {
  input_.onRejected = [this] { colourRefresh_.catchUp(); };
  reshuffler_.onStuck = [this] { endLevel(); };
}

// Both groups were added to layers that belong to the caller, so they would stay on show if they
// were not removed here.
Attempt::~Attempt() {
  boardGroup_.remove();
  banners_.remove();
}

void Attempt::boardFrameStep() {
  TurnState& turn = state_.turn;
  // Only an animation can open a gap, so a quiet board has nothing to look at.
  if (turn.settlePending || turn.isAnimating()) {
    const bool motion = gravity_.step();
    // Any motion makes an end of turn due; it then runs on the first frame without motion, busy
    // tiles or pending effects.
    if (motion) turn.settlePending = true;
    if (turn.settlePending && !motion && !turn.boardBusy() && turn.effectsPending == 0) {
      runEndOfTurn();
    }
  }
  reshuffler_.step();
  preview_.drawBlastShades(scope_.scheduler().now());
}

// Every step runs even when an earlier one has ended the level: the aliens guard their own turns.
void Attempt::runEndOfTurn() {
  TurnState& turn = state_.turn;
  // endLevel() returns without telling the host while bonus moves are being spent, so the win is
  // reported here once none is left.
  if (turn.bonusActive && !bonus_.spendBonusMoves()) host_.endLevel(/*won=*/true);
  if (isGoalMet(state_.levelRecord, state_.progress) || state_.movesLeft() <= 0) endLevel();
  reshuffler_.ensureMove();
  turn.pathResolving = false;

  cannibals_.cannibalBiteHero();
  specialAliens_.moveFatAliens();
  specialAliens_.moveBoss();
  specialAliens_.moveIceAliens();
  // Cleared so that the next quiet frame does not end the same turn again.
  turn.settlePending = false;
  // A bite may have cost the last move.
  if (state_.movesLeft() <= 0) endLevel();
}

void Attempt::stepLevelClock() {
  if (!state_.timedLevel() || state_.turn.levelOver) return;
  Millis& timeLeft = state_.progress.timeLeft;
  const int secondsShown = state_.secondsLeft();
  // Time stands still while play is suspended, but the checks below still run.
  if (!state_.overlay.playSuspended) timeLeft = std::max(timeLeft - frameTime, 0.0);
  if (state_.secondsLeft() != secondsShown) host_.showMoves();
  // Waits for pending effects, since what they bring in may still meet the goal that endLevel()
  // judges.
  if (timeLeft < timeSlack && state_.turn.effectsPending == 0) endLevel();
}

void Attempt::endLevel() {
  if (state_.turn.levelOver) return;
  // Set before the calls below, so that a further call returns at the top instead of reporting the
  // level twice.
  state_.turn.levelOver = state_.overlay.playSuspended = true;
  input_.dropPath();
  colourRefresh_.stop();
  const bool won = isGoalMet(state_.levelRecord, state_.progress);
  host_.stopPlay(won);
  // When bonus moves follow a win, runEndOfTurn() makes the report to the host later.
  if (won && bonus_.spendBonusMoves()) return;
  host_.endLevel(won);
}

void Attempt::continueLevel() {
  if (state_.timedLevel()) {
    state_.progress.timeLeft += continueTime;
    colourRefresh_.start();
  } else {
    // Moves lost beyond the limit are not forgiven, but a continue always buys at least one.
    int& movesUsed = state_.progress.movesUsed;
    // If 20 turns were allowed and a continue gave 5, then 20 used would become 15, while 27 used
    // would give 22 and be cut to 19.
    movesUsed = std::min(movesUsed - continueMoves, state_.levelRecord.turnsAllowed - 1);
  }
  host_.showMoves();
  state_.turn.levelOver = state_.overlay.playSuspended = false;
  state_.turn.moveSearchDue = true;
}

}  // namespace zubbly
