/*
 * Checks a level record against the rules that the game relies on and throws a LevelError at the
 * first one broken. Each check covers one subject and passes its conditions to require, together
 * with the rule in words. Checks for one game mode or piece mostly return early when it does not
 * occur, some after making sure that nothing belonging to it is left in the record. The record is
 * only read.
 */
#include "catalogue/level_checks.h"

#include <algorithm>

namespace zubbly {
namespace {

constexpr int maxColumns = 7;
constexpr int maxShieldLives = 3;
constexpr int lowestComboThreshold = 5;

void require(bool holds, const char* rule) {
  // The text states the rule as it ought to hold, not what was found.
  if (!holds) throw LevelError(rule);
}

bool isTutorialCode(CellCode code) {
  // No upper limit is needed, because checkBoard runs earlier and turns away codes that are not
  // known.
  return code >= CellCode::TutorialGreen;
}

bool isKnown(CellCode code) {
  // The known codes form two unbroken runs and two single values; whatever lies in the gaps
  // between them is refused.
  return (code >= CellCode::ColourAlien && code <= CellCode::IceAlien) ||
         (code >= CellCode::TutorialGreen && code <= CellCode::TutorialYellowB) ||
         code == CellCode::TutorialFatAlien || code == CellCode::TutorialGhostAlien;
}

const LevelTarget* findTarget(const LevelRecord& record, TileType tile) {
  const auto& targets = record.gameModeParams.targets;
  const auto found = std::ranges::find(targets, tile, &LevelTarget::tile);
  // Points into the record, so it is valid only as long as the record is. It is null when no
  // target has this tile.
  return found == targets.end() ? nullptr : &*found;
}

void checkBoard(const LevelRecord& record) {
  const auto& level = record.level;
  require(std::ranges::all_of(level, isKnown), "level holds only cell codes");
  // Paths and moves start at the hero's cell, so there must be one and it must be unambiguous.
  require(record.count(CellCode::Hero) == 1, "exactly one cell holds the hero");
  require(record.tileW == 45 && record.tileH == 45 && record.gridW == 320 && record.gridH == 405,
          "tileW and tileH are 45, gridW is 320 and gridH is 405");
  if (record.vScrollingLevel) {
    // The width is fixed here but the number of rows is left open, since such a board may be
    // taller than the screen.
    require(level.cols() == maxColumns, "a scrolling board has 7 columns");
  } else {
    require(level.rows() <= maxFlatRows && level.cols() <= maxColumns,
            "a flat board has at most 9 rows and 7 columns");
  }
}

void checkNumbers(const LevelRecord& record) {
  require(record.tileTypes >= 1 && record.tileTypes <= alienColourCount, "tileTypes is 1 to 5");
  require(record.turnsAllowed > 0, "turnsAllowed is above 0");
  // With a first score of 0, a Points level would be won before the first move.
  require(record.levelScores[0] > 0, "the first of levelScores is above 0");
  require(record.levelTime >= 0 && record.colourRefresh >= 0,
          "levelTime and colourRefresh are not negative");
  const auto& combo = record.comboThreshold;
  // Equal thresholds would be reached by the same path: with 5, 8, 8, the eighth alien would raise
  // the power by two levels at once.
  require(lowestComboThreshold <= combo[0] && combo[0] < combo[1] && combo[1] < combo[2],
          "the first three of comboThreshold strictly ascend, from at least 5");
}

void checkShields(const LevelRecord& record) {
  for (const CellCode code : record.level) {
    // Lives are looked up for shield aliens only.
    if (tileTypeOf(code) != TileType::ShieldAlien) continue;
    const int lives = record.livesOf(code);
    // The limit matches the three shield looks, one for each number of lives.
    require(lives >= 1 && lives <= maxShieldLives, "a shield alien starts with 1 to 3 lives");
  }
}

void checkRescue(const LevelRecord& record) {
  const int minis = record.count(CellCode::MiniMonster);
  if (record.gameMode != GameMode::Rescue) {
    require(minis == 0, "mini monsters stand only in Rescue levels");
    return;
  }
  const auto& params = record.gameModeParams;
  // Fewer is allowed, even none: with a maxOnScreen of 2, the board may start with 0, 1 or 2.
  require(minis <= params.maxOnScreen, "the board holds at most maxOnScreen mini monsters");
  require(params.maxOnScreen >= 1 && params.maxOnScreen <= params.targetSaved,
          "maxOnScreen is 1 to targetSaved");
  require(record.dropDelay > 0, "a Rescue level has a dropDelay");
}

void checkBoss(const LevelRecord& record) {
  const bool isTarget = findTarget(record, TileType::Boss) != nullptr;
  // Reads as "if there is a boss target, then there is an amount"; without such a target this line
  // asks nothing.
  require(!isTarget || record.bossAlienAmount > 0, "a boss target has a bossAlienAmount");
  for (const Cell cell : record.level.cells()) {
    if (record.level[cell] != CellCode::BossSlot) continue;
    require(isTarget, "boss slots stand only in levels with a boss target");
    // An alien that falls into an empty slot takes it over.
    const CellCode* above = record.level.find(cell + step::up);
    // A slot in the top row has no cell above it and passes. In a stack of slots each is checked
    // in turn, so the topmost one still needs a hole, a crate or the edge above it.
    require(!above || *above == CellCode::Hole || *above == CellCode::Crate ||
                *above == CellCode::BossSlot,
            "above a boss slot lies a hole, a crate, another slot or the board's edge");
  }
}

void checkFatAliens(const LevelRecord& record) {
  // The piece has a normal and a tutorial code, and either one calls for the target.
  if (!record.holds(CellCode::FatAlien) && !record.holds(CellCode::TutorialFatAlien)) return;
  const LevelTarget* fat = findTarget(record, TileType::FatAlien);
  // The pointer is tested first, so a level without a fat target breaks the rule instead of
  // reading through null.
  require(fat && fat->target == record.fatAlienAmount,
          "fat aliens stand only in levels with a fat target equal to fatAlienAmount");
}

void checkTargets(const LevelRecord& record) {
  if (record.gameMode != GameMode::Targets) return;
  const auto& targets = record.gameModeParams.targets;
  require(!targets.empty() && targets.size() <= maxTargets, "a Targets level has 1 to 5 targets");
  require(!record.specialObjective.empty(), "a Targets level has a specialObjective");
  constexpr std::array countable{TileType::ColourAlien, TileType::FatAlien, TileType::ShieldAlien,
                                 TileType::Boss, TileType::CannibalAlien};
  for (const LevelTarget& target : targets) {
    // The list has no duplicates, so a count of 1 simply means that the tile is in it.
    require(std::ranges::count(countable, target.tile) == 1, "a target's tile is 1, 3, 4, 5 or 12");
    // A target of 0 would count as finished from the start, as the amount only has to reach it.
    require(target.amount == 0 && target.target > 0, "a target counts from 0 to more than 0");
    const int colour = static_cast<int>(target.frame);
    // Colours count from 1, so with a tileTypes of 3 the frames 1, 2 and 3 pass and 4 fails. For
    // other tiles the frame is not looked at, just as in counting.
    require(target.tile != TileType::ColourAlien || (colour >= 1 && colour <= record.tileTypes),
            "a colour target's frame is 1 to tileTypes");
  }
}

void checkTutorial(const LevelRecord& record) {
  const bool hasCodes = std::ranges::any_of(record.level, isTutorialCode);
  if (!record.tutorial) {
    // The rule works both ways: lit tiles matter only while a tutorial runs, so a normal level may
    // not contain their codes.
    require(!hasCodes, "tutorial codes stand only in tutorial levels");
    return;
  }
  require(!record.tutorialMessages.empty(), "a tutorial level has tutorialMessages");
  require(hasCodes || record.tutorialHideGrid,
          "a tutorial level without tutorial codes sets tutorialHideGrid");
}

void checkFloor(const LevelRecord& record) {
  const auto& floor = record.puddles;
  if (record.gameMode != GameMode::IceAndPuddles) {
    require(floor.empty(), "only an IceAndPuddles level has a floor layer");
    // Ice aliens freeze the floor of the cell they leave, which takes a floor layer to record.
    require(!record.holds(CellCode::IceAlien), "an ice alien needs a floor layer");
    return;
  }
  // Without any, there would be nothing to clean. An empty layer fails here too, since any_of is
  // false when there are no cells.
  require(std::ranges::any_of(floor, [](FloorCode code) { return code != FloorCode::NoFloor; }),
          "an IceAndPuddles level has at least one puddle or ice cube");
  // Must come before the loop, which uses the floor's cells to index the level, where the grid
  // does no bounds check.
  require(floor.rows() == record.level.rows() && floor.cols() == record.level.cols(),
          "puddles has the shape of level");
  for (const Cell cell : floor.cells()) {
    // Nothing falls into a frozen cell, so the board would never come to rest.
    require(floor[cell] != FloorCode::IceCube || record.level[cell] != CellCode::EmptyCell,
            "no ice cube lies over a cell that starts empty");
  }
}

}  // namespace

void checkLevelRecord(const LevelRecord& record) {
  // checkBoard comes first, so the later checks deal with known codes only. As the first broken
  // rule throws, a record with several faults reports just one.
  for (const auto check : {checkBoard, checkNumbers, checkShields, checkRescue, checkBoss,
                           checkFatAliens, checkTargets, checkTutorial, checkFloor}) {
    check(record);
  }
}

}  // namespace zubbly
