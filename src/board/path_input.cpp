#include "board/path_input.h"

#include <algorithm>

#include "board/path_preview.h"
#include "board/path_resolver.h"
#include "board/rules/path_rules.h"
#include "board/teleport.h"
#include "engine/engine.h"
#include "services/audio.h"

namespace zubbly {
namespace {

// The HUD's bars lie over this much of the top and the bottom of the screen.
constexpr float hudMargin = 30;
constexpr int furthestStepBack = 2;

constexpr double pitchPerSegment = 0.1;
constexpr double quietLoudness = 0.6;
constexpr Millis pitchResetDelay = 50;

}  // namespace

// An attempt can end in the middle of a drag.
PathInput::~PathInput() {
  play_.audio.resetPitch();
}

void PathInput::onScreenTouch(const Touch& touch) {
  const GameState& state = play_.state;
  if (state.turn.levelOver || state.isInputLocked()) return;

  const float y = touch.position.y;
  const float screenHeight = play_.view.boardGroup.engine().screen().height;
  if (y >= hudMargin && y <= screenHeight - hudMargin && !state.board.isAnyTileMoving()) {
    if (const auto cell = play_.view.cellUnder(touch.position)) onTileTouch(touch.phase, *cell);
  }
  // The release may just have begun a teleport.
  if (touch.phase == TouchPhase::Ended && !state.isInputLocked()) endDrag();
}

void PathInput::onTileTouch(TouchPhase phase, Cell cell) {
  if (play_.state.power.teleportArmed) {
    if (phase != TouchPhase::Ended) return;
    dropPath();
    teleportHero(play_, powerSprites_, cell);
  } else if (phase == TouchPhase::Began) {
    beginDrag(cell);
  } else if (phase == TouchPhase::Moved) {
    dragOver(cell);
  }
}

// A path that a cancelled touch left behind is taken up again.
void PathInput::beginDrag(Cell cell) {
  const GameState& state = play_.state;
  if (!state.board.holds(cell, TileType::Hero)) return;
  if (!isPathIntact()) dropPath();
  if (state.turn.path.empty()) return append(cell);
  play_.view.hold(state.turn.path.back(), "select");
}

void PathInput::dragOver(Cell cell) {
  const GameState& state = play_.state;
  const Path& path = state.turn.path;
  if (path.empty()) return;

  const auto stepsBack = std::find(path.rbegin(), path.rend(), cell) - path.rbegin();
  const bool turnsBack =
      stepsBack > 0 && stepsBack <= furthestStepBack && stepsBack < std::ssize(path);
  const bool joins =
      mayJoinPath(state.board, path, cell, {state.power.powerLevel, state.tutorial.tutorialActive});
  if (joins) append(cell);
  if (turnsBack) shortenTo(path.size() - stepsBack);
  if (joins || turnsBack) {
    playSelectSound(/*quiet=*/turnsBack);
    preview_.updatePathLine();
  }
  // The hero alone has a blast to show as well.
  if (joins || turnsBack || path.size() == 1) preview_.updateBlastPreview();
}

void PathInput::endDrag() {
  const GameState& state = play_.state;
  const Path& path = state.turn.path;
  if (state.tutorial.tutorialActive && !holdsEveryMustGet(state.board, path)) return dropPath();
  // The last move's end can be kept waiting, by a mini monster on the bottom row for one.
  if (!isPathIntact() || !isPathAccepted(state.board, path) || state.movesLeft() <= 0) {
    dropPath();
    return onRejected();
  }
  revisions_.clear();
  resolver_.resolvePath();
  dropPath();
}

void PathInput::dropPath() {
  // The power bar goes back too, or it would show a level that was never earned.
  if (play_.state.turn.path.size() > 1) {
    shortenTo(1);
    preview_.updatePathLine();
  }
  shortenTo(0);
  preview_.clear();
  play_.scope.after(pitchResetDelay, [&audio = play_.audio] { audio.resetPitch(); });
}

void PathInput::append(Cell cell) {
  play_.state.turn.path.push_back(cell);
  revisions_.push_back(play_.state.board[cell].revision);
  play_.view.hold(cell, "select");
}

void PathInput::shortenTo(std::size_t length) {
  Path& path = play_.state.turn.path;
  for (; path.size() > length; path.pop_back()) {
    if (play_.view.isShowing(path.back(), "select")) play_.view.play(path.back(), "deselect");
  }
  revisions_.resize(length);
}

void PathInput::playSelectSound(bool quiet) {
  const auto segments = static_cast<double>(play_.state.turn.path.size() - 1);
  play_.audio.playPitched("gameSelect", 1 + pitchPerSegment * segments, quiet ? quietLoudness : 1);
}

// Under a resting finger, aliens can fall, swap or be eaten out of the path.
bool PathInput::isPathIntact() const {
  const GameState& state = play_.state;
  return std::ranges::equal(state.turn.path, revisions_, {},
                            [&](Cell cell) { return state.board[cell].revision; });
}

}  // namespace zubbly
