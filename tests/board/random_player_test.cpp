// A careless player, who does not wait for the board, tries every goal and every special piece.
#include <algorithm>

#include "board/bare_board.h"
#include "board/rules/path_rules.h"

namespace zubbly {
namespace {

constexpr int turnsPerGame = 120;

struct Scenario {
  const char* name;
  TestLevel level;
};

std::vector<Scenario> scenarios() {
  TestLevel points({"???H???", "?C???G?", "??#?#??", "X?____?", "?S?s?z?", "???????", "?X???C?"});
  points.record.levelScores[0] = 12'000;
  TestLevel fat({"???H???", "?F???F?", "???????", "??X?o??", "?C???C?", "???????"});
  fat.withTarget(TileType::FatAlien, 12).withTarget(TileType::ColourAlien, 15);
  TestLevel boss({"B#B#B##", "???????", "???H??X", "???????", "?F?????", "???????"});
  boss.withTarget(TileType::Boss, 1);
  TestLevel rescue({"?M?H?M?", "???????", "?C???X?", "___#___", "_______"});
  rescue.withRescue(4, 2);
  TestLevel ice({"???H???", "?I???I?", "???????", "??C????", "???????"},
                {"~.....~", ".~...*.", "..*....", "..*..~.", "......."});
  TestLevel timed({"??H??", "?????", "?C?G?", "?????"});
  timed.record.levelTime = 40'000;
  timed.record.colourRefresh = 4000;
  Picture tallRows(14, "???????");
  tallRows[0] = "?M?H???";
  tallRows[6] = "?C?#?X?";
  TestLevel tall(tallRows);
  tall.withRescue(1, 1);
  return {{"Points", points}, {"Fat", fat},     {"Boss", boss}, {"Rescue", rescue},
          {"Ice", ice},       {"Timed", timed}, {"Tall", tall}};
}

// Grows a path from the hero by up to thirty random steps. A refused step uses up a try and leaves
// the path as it was, so the result may be the hero's cell alone.
Path randomPath(const GameState& state, Random& dice) {
  Path path{state.board.heroCell()};
  for (int tries = 0; tries < 30; ++tries) {
    const Cell next = path.back() + dice.pick(step::all);
    if (mayJoinPath(state.board, path, next, {state.power.powerLevel})) path.push_back(next);
  }
  return path;
}

// Read from the tiles alone, so that a fault in the board's own rules cannot hide here.
bool isUnderIce(const BoardState& cells, Cell cell) {
  if (cells.floorTiles.empty()) return false;
  const FloorTile& floor = cells.floorTiles[cell];
  return floor.isIce && !floor.isPopped;
}

// A plain alien or mini monster, not held by ice, above an empty cell that no ice covers either.
bool isHanging(const BoardState& cells, const Tile& tile) {
  const bool falls = tile.type == TileType::ColourAlien || tile.type == TileType::MiniMonster;
  if (!falls || tile.isPopped || isUnderIce(cells, tile.cell)) return false;
  for (const Cell way : {step::downLeft, step::down, step::downRight}) {
    const Cell below = tile.cell + way;
    // The contains test has to come first, since a way down from the bottom row or a side column
    // leads off the board.
    const bool isGap = cells.boardTiles.contains(below) && cells[below].isPopped;
    if (isGap && !isUnderIce(cells, below)) return true;
  }
  return false;
}

// Recounts ice and puddles from the tiles and compares them with the running totals in progress.
// The checks hold for a settled board whose level goes on, which is why playGame settles first and
// skips them when the level is over.
void expectSoundRest(const BareBoard& bare) {
  const BoardState& cells = bare.cells;
  EXPECT_EQ(std::ranges::count(cells.boardTiles, TileType::Hero, &Tile::type), 1);
  const bool melts = bare.state.levelRecord.gameModeParams.iceBecomesPuddle;
  int iceCubes = 0;
  int puddles = 0;
  for (const FloorTile& piece : cells.floorTiles) {
    if (piece.isPopped) continue;
    iceCubes += piece.isIce ? 1 : 0;
    // Where ice melts into a puddle, a cube counts in both totals: one cube and one puddle give 1
    // and 2, and without melting 1 and 1.
    puddles += !piece.isIce || melts ? 1 : 0;
  }
  EXPECT_EQ(bare.progress.puddlesLeft, puddles);
  EXPECT_EQ(bare.progress.iceCubesLeft, iceCubes);
  for (const Tile& tile : cells.boardTiles) {
    EXPECT_TRUE(tile.offsetX == 0 && tile.offsetY == 0) << tile.cell;
    EXPECT_FALSE(isHanging(cells, tile)) << tile.cell;
    // A popped plain alien in the top row has nothing above it to keep new aliens out, so at rest
    // it may stay empty only under ice.
    const bool openAbove = tile.cell.row == 0 && tile.type == TileType::ColourAlien;
    EXPECT_FALSE(tile.isPopped && openAbove && !isUnderIce(cells, tile.cell)) << tile.cell;
  }
}

// Of thirty whims, 1 casts, 2 arms the teleport and 3 to 5 charge the power; the rest just drag.
// Arming alone ignores a locked board or a finished level, and the drag is made in every case.
void takeTurn(BareBoard& bare, Random& dice) {
  const bool free = !bare.state.isInputLocked() && !bare.state.turn.levelOver;
  const int whim = dice.between(1, 30);
  if (whim == 1 && free) {
    bare.board.castMegamind();
  } else if (whim == 2) {
    bare.state.power.teleportArmed = true;
  } else if (whim <= 5 && free) {
    bare.board.chargePower(dice.between(1, maxPowerLevel));
  }
  bare.drag(randomPath(bare.state, dice));
  // One turn in four holds the finger down for up to 900 milliseconds, so the board can change
  // under a drawn path.
  if (dice.between(1, 4) == 1) bare.game.wait(dice.between(0, 900));
  bare.lift();
}

void playOn(BareBoard& bare, Random& dice) {
  // Reading the last ending needs at least one, so this may be called only once the level is over
  // and settled. After a win the dice are not rolled and the level restarts.
  if (!bare.endings.back() && dice.between(0, 1) == 0) return bare.board.continueLevel();
  bare.board.restartLevel();
  bare.state.overlay.playSuspended = false;
}

// Gives the score at every rest.
std::vector<int> playGame(const TestLevel& level, std::uint64_t seed) {
  BareBoard bare(level, seed);
  Random dice(seed);
  std::vector<int> scores;
  for (int turn = 0; turn < turnsPerGame && !testing::Test::HasFailure(); ++turn) {
    takeTurn(bare, dice);
    if (dice.between(0, 1) == 0) {
      bare.game.wait(dice.between(0, 1200));
      continue;
    }
    bare.settle();
    scores.push_back(bare.progress.score);
    if (bare.state.turn.levelOver) {
      playOn(bare, dice);
    } else {
      expectSoundRest(bare);
    }
  }
  return scores;
}

class RandomPlayer : public testing::TestWithParam<Scenario> {};

TEST_P(RandomPlayer, AlwaysFindsASoundBoardAndReplaysTheSameGame) {
  const TestLevel& level = GetParam().level;
  const auto scores = playGame(level, 1);
  EXPECT_GT(std::ranges::max(scores), 0);
  // Equal lists mean the same number of rests as well as the same score at each.
  EXPECT_EQ(playGame(level, 1), scores);
  for (std::uint64_t seed = 2; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    EXPECT_NE(playGame(level, seed), scores);
  }
}

// GoogleTest finds this through the type's namespace and makes the test's name from its text, so
// scenario names must be unique and hold only letters, digits and underscores.
void PrintTo(const Scenario& scenario, std::ostream* out) {
  *out << scenario.name;
}

INSTANTIATE_TEST_SUITE_P(Board, RandomPlayer, testing::ValuesIn(scenarios()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zubbly
