/*
 * Scores a path as one number, higher being better. The call operator walks the cells under the
 * finger, then adds the blast of the charge held now, both into one Outcome that remembers the
 * cells it has struck and cleaned, so that no cell pays twice. Colour aliens are then credited
 * against what the targets still lack, and the charge earned and the place where the hero ends
 * come last. The aims and mini monsters are gathered once, at construction, so an Appraisal fits
 * one state of the board and must be made anew after a move.
 */
#include "bot/appraisal.h"

#include <algorithm>
#include <array>

#include "board/rules/blast_rules.h"
#include "board/rules/goal_rules.h"
#include "board/rules/path_rules.h"

namespace zubbly {
namespace {

namespace worth {
constexpr float wantedAlien = 5;
constexpr float wantedFatLife = 5;
constexpr float wantedShieldHit = 14;
constexpr float wantedKill = 45;  // a cannibal, or one life of the boss
constexpr float obstacle = 2;
constexpr float iceAlien = 30;
constexpr float puddle = 10;
constexpr float iceCube = 14;
constexpr float rowForMini = 10;
// Negative as the penalty for ending beside a cannibal. hit() turns the sign round, so striking a
// boss or cannibal that no target asks for earns 15.
constexpr float bite = -15;
constexpr float stepFromAim = -2;
// Both tables are indexed by the power level that a path earns, from 0 to maxPowerLevel.
constexpr std::array<float, maxPowerLevel + 1> charge{0, 7, 13, 17};
constexpr std::array<float, maxPowerLevel + 1> neededCharge{0, 24, 34, 38};
}  // namespace worth

// Answers whether the cell is new to the list.
bool note(std::vector<Cell>& cells, Cell cell) {
  if (std::ranges::count(cells, cell) > 0) return false;
  cells.push_back(cell);
  return true;
}

}  // namespace

struct Appraisal::Outcome {
  float value = 0;
  std::vector<Cell> struck;
  std::vector<Cell> cleaned;
  std::array<int, alienColourCount> eaten{};
};

// The work is done by the default initialisers in the header, which run in the order of
// declaration. findAims() reads board_, mode_ and minis_, so aims_ has to stay below them. The
// sight is held by reference and must outlive this object.
Appraisal::Appraisal(const Sight& sight) : sight_(sight) {}

float Appraisal::operator()(const Path& path) const {
  Outcome outcome;
  // The walk goes first, so a cell on the path counts with the path's own damage and the blast
  // adds just the cells not yet struck.
  walk(path, outcome);
  blast(path, outcome);
  for (int colour = 0; colour < alienColourCount; ++colour) {
    // The reward stops at the target: 7 green aliens with 4 still missing give 4 * 5 = 20 here, on
    // top of the 1 apiece from hit().
    const int wanted =
        std::min(outcome.eaten[colour], missing(TileType::ColourAlien, FrameId{colour}));
    outcome.value += worth::wantedAlien * static_cast<float>(wanted);
  }
  const int length = static_cast<int>(path.size());
  if (mode_ == GameMode::Points) outcome.value += static_cast<float>(pathScore(length)) / 100;
  return outcome.value + chargeValue(countInPath(board_, path, TileType::ColourAlien)) +
         standpointValue(path.back());
}

// How many of this piece the targets still ask for just now.
int Appraisal::missing(TileType type, FrameId frameId) const {
  const auto& targets = state_.progress.targets;
  const bool ordered = state_.levelRecord.gameModeParams.ordered;
  for (const LevelTarget& target : targets) {
    // With ordered targets a later one reads as 0 until its turn comes. The frame is compared for
    // colour aliens alone, so the default Green does not matter for other types.
    if (target.tile != type || (ordered && &target != currentOrderedTarget(targets))) continue;
    if (type == TileType::ColourAlien && frameIdOf(target.frame) != frameId) continue;
    return std::max(target.target - target.amount, 0);
  }
  return 0;
}

bool Appraisal::needsBlasts() const {
  return missing(TileType::Boss) > 0 || missing(TileType::CannibalAlien) > 0 ||
         (mode_ == GameMode::IceAndPuddles && state_.progress.iceCubesLeft > 0);
}

// A person has seen the whole of a tall board go by, and remembers where the work lies.
std::vector<Cell> Appraisal::findAims() const {
  std::vector<Cell> aims;
  for (const Tile& tile : board_.boardTiles) {
    const bool dirty =
        mode_ == GameMode::IceAndPuddles && board_.floorAt(tile.cell) != FloorCode::NoFloor;
    const bool wanted =
        !tile.isPopped && tile.type != TileType::ColourAlien && missing(tile.type) > 0;
    if (dirty || wanted) aims.push_back(tile.cell);
  }
  // Two cells below the mini monster. Aims serve to measure distance, so this cell is not checked
  // against the board.
  for (const Cell mini : minis_) aims.push_back(mini + step::down + step::down);
  return aims;
}

bool Appraisal::liesUnderMini(Cell cell) const {
  return std::ranges::any_of(
      minis_, [=](Cell mini) { return mini.col == cell.col && mini.row < cell.row; });
}

void Appraisal::walk(const Path& path, Outcome& outcome) const {
  const int plainAliens = countInPath(board_, path, TileType::ColourAlien);
  for (const Cell cell : path) {
    cleanFloor(cell, outcome);
    hit(cell, plainAliens, outcome);
    // The first cell is where the hero already stands, so its neighbours are not struck by the
    // path.
    if (cell == path.front()) continue;
    for (const Cell side : step::sides) {
      const Cell next = cell + side;
      if (board_.holds(next, TileType::Crate) || board_.holds(next, TileType::ShieldAlien)) {
        // Zero fat damage is enough, as crates and shield aliens are not priced by lives. A crate
        // beside two cells of the path still counts once, through struck.
        hit(next, 0, outcome);
      }
    }
  }
}

void Appraisal::blast(const Path& path, Outcome& outcome) const {
  for (const BlastHit each : powerAttackHits(board_, path, state_.power.powerLevel)) {
    cleanFloor(each.cell, outcome);
    // Floor is credited on hidden rows too, but a hit pays only where the player can see the cell.
    if (sight_.shows(each.cell)) hit(each.cell, blastFatDamage, outcome);
  }
}

void Appraisal::hit(Cell cell, int fatDamage, Outcome& outcome) const {
  const Tile& tile = board_[cell];
  if (tile.isPopped || !note(outcome.struck, cell)) return;
  const bool wanted = missing(tile.type) > 0;
  float& value = outcome.value;
  switch (tile.type) {
    case TileType::ColourAlien:
      ++outcome.eaten.at(static_cast<std::size_t>(tile.frameId));
      value += 1;
      break;
    case TileType::FatAlien:
      // Pays by lives taken: a path with 5 plain aliens against 3 lives takes 3, worth 15 if
      // wanted and 0.9 if not.
      value += (wanted ? worth::wantedFatLife : 0.3f) *
               static_cast<float>(std::min(fatDamage, tile.lives));
      break;
    case TileType::ShieldAlien: value += wanted ? worth::wantedShieldHit : worth::obstacle; break;
    case TileType::Boss:
    case TileType::CannibalAlien: value += wanted ? worth::wantedKill : -worth::bite; break;
    case TileType::IceAlien: value += worth::iceAlien; break;
    case TileType::Crate: value += worth::obstacle; break;
    // Worth nothing himself, but his cell can still earn the bonus below, unlike the types that
    // return.
    case TileType::Hero: break;
    default: return;
  }
  if (liesUnderMini(cell)) value += worth::rowForMini;
}

void Appraisal::cleanFloor(Cell cell, Outcome& outcome) const {
  const FloorCode floor = board_.floorAt(cell);
  if (floor == FloorCode::NoFloor || !note(outcome.cleaned, cell)) return;
  const float value = floor == FloorCode::IceCube ? worth::iceCube : worth::puddle;
  outcome.value += mode_ == GameMode::IceAndPuddles ? value : worth::obstacle;
}

// A path that fires a charge earns none.
float Appraisal::chargeValue(int plainAliens) const {
  // With one move left, a new charge would come too late to be fired.
  if (state_.power.powerLevel > 0 || state_.movesLeft() <= 1) return 0;
  const int level = earnedPowerLevel(plainAliens, state_.levelRecord.comboThreshold);
  return (needsBlasts_ ? worth::neededCharge : worth::charge).at(level);
}

// A path that ends under a mini monster loses here the 10 that hit() gave for its last cell.
// Ending 4 steps from the nearest aim costs another 8.
float Appraisal::standpointValue(Cell end) const {
  // The hero does not fall, so he holds up a mini monster above him.
  float value = liesUnderMini(end) ? -worth::rowForMini : 0;
  for (const Cell stride : step::all) {
    if (board_.holds(end + stride, TileType::CannibalAlien)) value += worth::bite;
  }
  if (aims_.empty()) return value;
  const Cell nearest =
      std::ranges::min(aims_, {}, [end](Cell aim) { return stepsBetween(end, aim); });
  return value + worth::stepFromAim * static_cast<float>(stepsBetween(end, nearest));
}

}  // namespace zubbly
