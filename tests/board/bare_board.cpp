/*
 * Builds a playable board from text pictures and plays it through simulated touches. TestLevel
 * turns letters into a level record, and paint later adds the colours, which the record cannot
 * hold, so it has to follow each building of the cells. BareBoard stands in as the board's host,
 * noting what the board reports, and runs the game's clock whenever a test waits.
 */
#include "board/bare_board.h"

#include <algorithm>
#include <map>

#include "board/rules/board_build.h"
#include "catalogue/level_loader.h"

namespace zubbly {
namespace {

constexpr Millis noMovesBannerTime = 1850;

// The first string sets the width. A shorter row after it makes at() throw, and an empty picture
// gives a grid of 0 by 0. Characters without a code become `otherwise`.
template <typename Code>
Grid<Code> gridOf(const Picture& picture, const std::map<char, Code>& codes, Code otherwise) {
  Grid<Code> grid(std::ssize(picture), picture.empty() ? 0 : std::ssize(picture[0]));
  for (const Cell cell : grid.cells()) {
    const auto found = codes.find(picture[cell.row].at(cell.col));
    grid[cell] = found == codes.end() ? otherwise : found->second;
  }
  return grid;
}

LevelRecord placed(LevelRecord record, const Screen& screen) {
  placeBoard(record, screen.width, screen.height);
  return record;
}

}  // namespace

// Letters missing from the table, among them g, y, r and ?, become aliens of no set colour. An
// empty floor keeps the level a Points level.
TestLevel::TestLevel(Picture rows, const Picture& floor) : picture(std::move(rows)) {
  using enum CellCode;
  record = {.levelScores = {1'000'000, 2'000'000, 3'000'000},
            .vScrollingLevel = picture.size() > maxFlatRows,
            .comboThreshold = {5, 6, 8, 12},
            .fatAlienAmount = 12,
            .sheildAlienAmount = 3,
            .bossAlienAmount = 2,
            .dropDelay = 40,
            .gameMode = floor.empty() ? GameMode::Points : GameMode::IceAndPuddles,
            .gameModeParams = {.iceBecomesPuddle = true}};
  record.level = gridOf(picture,
                        {{'H', Hero},
                         {'_', EmptyCell},
                         {'#', Hole},
                         {'C', Crate},
                         {'F', FatAlien},
                         {'S', ShieldAlien},
                         {'s', ShieldAlienCracked},
                         {'z', ShieldAlienBroken},
                         {'B', BossSlot},
                         {'M', MiniMonster},
                         {'G', GhostAlien},
                         {'X', CannibalAlien},
                         {'I', IceAlien},
                         {'1', TutorialGreen},
                         {'2', TutorialYellow},
                         {'!', TutorialGreenMustGet},
                         {'f', TutorialFatAlien},
                         {'o', TutorialGhostAlien}},
                        ColourAlien);
  record.puddles =
      gridOf(floor, {{'~', FloorCode::Puddle}, {'*', FloorCode::IceCube}}, FloorCode::NoFloor);
}

TestLevel& TestLevel::withTarget(TileType tile, int count) {
  record.gameMode = GameMode::Targets;
  record.gameModeParams.targets.push_back({.tile = tile, .target = count});
  return *this;
}

// This replaces all the mode's parameters, so targets added earlier are lost.
TestLevel& TestLevel::withRescue(int targetSaved, int maxOnScreen) {
  record.gameMode = GameMode::Rescue;
  record.gameModeParams = {.targetSaved = targetSaved, .maxOnScreen = maxOnScreen};
  return *this;
}

void TestLevel::paint(BoardState& board) const {
  for (Tile& tile : board.boardTiles) {
    // The index in "gyr" is used as the FrameId, so 'r' becomes 2, and the string must keep the
    // order of that enum. Other letters keep the frame they were built with.
    const auto colour = std::string_view("gyr").find(picture[tile.cell.row][tile.cell.col]);
    if (colour != std::string_view::npos) tile.frameId = FrameId(colour);
    tile.changedToMakeMove = false;
  }
}

BoardState cellsOf(const TestLevel& level) {
  // The fixed seed gives ? the same aliens on each run.
  Random random(1);
  BoardState board = buildCells(level.record, random);
  level.paint(board);
  return board;
}

// The game must exist before the board, which needs its screen, layers and services. The colours
// are painted before start, so that the board begins with the picture's aliens.
BareBoard::BareBoard(const TestLevel& level, std::uint64_t seed)
    : game(device, seed),
      board(placed(level.record, game.engine.screen()),
            {game.engine.overlayLayer().add<Group>(), game.engine.overlayLayer().add<Group>()},
            game.services, *this) {
  level.paint(cells);
  state.overlay.playSuspended = false;
  board.start();
}

// Only the colours are taken from `level`, so it has to be the picture that the board was made
// with.
void BareBoard::restart(const TestLevel& level) {
  board.restartLevel();
  state.overlay.playSuspended = false;
  level.paint(cells);
}

void BareBoard::drag(const Path& path) {
  // finger_ keeps the last position, so that lift can release there. The path must not be empty.
  game.down(finger_ = board.screenPositionOf(path.front()));
  for (const Cell cell : path) game.move(finger_ = board.screenPositionOf(cell));
}

void BareBoard::lift() {
  game.up(finger_);
}

void BareBoard::play(const Path& path) {
  settle();
  drag(path);
  lift();
  settle();
}

void BareBoard::settle() {
  // A level that has ended may never be ready for a drag again, so its end counts as rest too,
  // once the bonus is over.
  const auto isOver = [this] { return state.turn.levelOver && !state.turn.bonusActive; };
  EXPECT_TRUE(game.waitUntil([&] { return board.isReady() || isOver(); })) << "no rest in 30 s";
}

int BareBoard::countSounds(std::string_view name) {
  return static_cast<int>(std::ranges::count(game.takeEvents("sound"), name));
}

void BareBoard::showNoMovesBanner(std::function<void()> onGone) {
  ++noMovesBanners;
  state.overlay.powerupBannerShowing = true;
  board.attemptScope().after(noMovesBannerTime, [this, onGone] {
    // The flag is cleared first, so that onGone already finds the banner gone.
    state.overlay.powerupBannerShowing = false;
    onGone();
  });
}

Path alongRow(int row, int length) {
  Path path;
  for (int col = 0; col < length; ++col) path.push_back({row, col});
  return path;
}

}  // namespace zubbly
