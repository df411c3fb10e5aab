/*
 * Builds the objective display of a level with targets and keeps its counters in step with the
 * game state. The level's ordered flag picks one of two displays, and callers use either through
 * the Objectives interface. Both make their counters in the order of the state's target list and
 * later match them by index, so that list must keep its order and length for as long as the
 * display lives.
 */
#include "scenes/game/target_objectives.h"

#include <fmt/core.h>

#include "board/board_host.h"
#include "board/rules/goal_rules.h"
#include "scenes/game/objective_boxes.h"
#include "scenes/game/rules/mission.h"

namespace zubbly {
namespace {

constexpr float wideCounterOffset = 25;
// Where the icons of one to five targets stand, from the left edge of their box.
constexpr std::array<std::array<float, maxTargets>, maxTargets> iconOffsets{
    {{4}, {4, 58}, {13, 53, 93}, {13, 42, 72, 102}, {13, 38, 64, 90, 116}}};
// Shrinks the offsets of the wide row into a narrow fan: for five targets, 13 to 116 become about
// 1.8 to 16.2.
constexpr float orderedStackSqueeze = 0.14f;

std::string_view iconOf(const LevelTarget& target) {
  constexpr std::array colours{"green", "yellow", "red", "purple", "pink"};
  switch (target.tile) {
    // Frames count from 1, so frame 1 is green and 5 is pink. A frame outside that range makes
    // at() throw.
    case TileType::ColourAlien: return colours.at(static_cast<std::size_t>(target.frame) - 1);
    case TileType::FatAlien: return "fat";
    case TileType::ShieldAlien: return "shield";
    case TileType::CannibalAlien: return "muncher";
    default: return "boss";
  }
}

Shape& addIcon(Group& group, const SheetRef& sheet, const LevelTarget& target, Vec2 position) {
  if (target.tile == TileType::FatAlien) position.y += 1;
  return group.addAt<FrameImage>(position, sheet, iconOf(target));
}

// Every target counts at once, each beside its icon.
class TargetsObjective final : public Objectives {
 public:
  TargetsObjective(Engine& engine, const SheetRef& sheet, const GameState& state)
      : Objectives(engine, state) {
    const auto& targets = state.progress.targets;
    Layout layout = addBoxes(sheet);
    for (std::size_t i = 0; i < targets.size(); ++i) {
      // The row of offsets is chosen by the number of targets, which must lie between 1 and
      // maxTargets. With three, the icons stand 13, 53 and 93 from the left edge.
      const float x = layout.left + iconOffsets.at(targets.size() - 1)[i];
      addIcon(*this, sheet, targets[i], {x, layout.iconY});
      // A fat alien is wider, and the counters after it keep the same distance.
      if (targets[i].tile == TileType::FatAlien && layout.counter.y == 0) {
        // The change stays in the layout for the rest of the loop. With three targets and a fat
        // one second, the counters stand 20, 25 and 25 from their icons. Counters beneath the
        // icons have a y of 12 and are left alone.
        layout.counter.x = wideCounterOffset;
      }
      objectiveCounts_.emplace_back(addCounter(*this, x + layout.counter.x, layout.room));
      objectiveCounts_.back()->y += layout.counter.y;
    }
    // An icon added later would otherwise cover the counter of the one before it.
    for (const auto& counter : objectiveCounts_) counter->toFront();
    // The boss starts at full health, and its text has to be set here because updateObjectives
    // passes over it.
    showBossHealth(state.levelRecord.bossAlienAmount * percentPerBossLife);
  }

  void updateObjectives() override {
    for (std::size_t i = 0; i < objectiveCounts_.size(); ++i) {
      const LevelTarget& target = state_.progress.targets[i];
      if (target.tile != TileType::Boss) {
        // Shows what is still to be collected, not what has been.
        showCount(*objectiveCounts_[i], target.target - target.amount);
      }
    }
  }

  void showBossHealth(int percent) override {
    for (std::size_t i = 0; i < objectiveCounts_.size(); ++i) {
      if (state_.progress.targets[i].tile != TileType::Boss) continue;
      showCount(*objectiveCounts_[i], fmt::format("{}%", percent));
    }
  }

 private:
  struct Layout {
    float left = 0;
    Vec2 counter;  // from its icon
    float room = 0;
    float iconY = 0;
  };

  // With four or five targets there is no room beside the icons, so the counters go beneath.
  Layout addBoxes(const SheetRef& sheet) {
    const std::size_t count = state_.progress.targets.size();
    // A boss fight keeps its own box, however many targets go with the boss.
    if (isBossFight(state_.levelRecord)) {
      // The values are the left edge, the counter's distance from its icon, the counter's room
      // and, where given, the height of the icons.
      return {leftEdge(addLoneBox(*this, sheet, "bossBox")), {34, 0}, 35};
    }
    if (count == 1) return {leftEdge(addLoneBox(*this, sheet, "smallBox")), {24, 0}, 26};
    if (count == 2) return {leftEdge(addTwinBoxes(*this, sheet)), {22, 0}, 24};
    const float left = leftEdge(addBoxFromCentre(*this, sheet, "largeBox", 35));
    if (count == 3) return {left, {20, 0}, 17};
    const float shift = count == maxTargets ? -3 : 0;  // the fifth would leave the screen
    // The icons rise by 6 and the counters drop by 12, which puts one above the other. With five
    // targets the first icon stands at 13 - 3 = 10.
    return {left + shift, {0, 12}, 18, -6};
  }

  std::vector<Handle<Text>> objectiveCounts_;
};

// A fanned stack of icons, of which only the top one counts.
class OrderedTargetsObjective final : public Objectives {
 public:
  OrderedTargetsObjective(Engine& engine, const SheetRef& sheet, const GameState& state)
      : Objectives(engine, state) {
    const auto& targets = state.progress.targets;
    const auto& box = addLoneBox(*this, sheet, "bossBox");
    const auto& offsets = iconOffsets.at(targets.size() - 1);
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const float x = leftEdge(box) + orderedStackSqueeze * offsets[i];
      objectiveIcons_.emplace_back(addIcon(*this, sheet, targets[i], {x, 0}));
      // A counter is made for every target at the same distance from its icon. Their numbers, and
      // which of them is seen, are settled in updateObjectives.
      objectiveCounts_.emplace_back(addCounter(*this, x + wideCounterOffset, 26));
    }
  }

  void updateObjectives() override {
    const auto& targets = state_.progress.targets;
    const LevelTarget* current = currentOrderedTarget(targets);
    for (std::size_t i = 0; i < objectiveIcons_.size(); ++i) {
      // Comparing addresses gives the order, which relies on the current target being an element
      // of this same list. If it is the third of five, the first three icons show and only the
      // third has a counter. With no current target, everything is hidden.
      objectiveIcons_[i]->isVisible = current && &targets[i] <= current;
      objectiveCounts_[i]->isVisible = &targets[i] == current;
      showCount(*objectiveCounts_[i], targets[i].target - targets[i].amount);
    }
  }

 private:
  std::vector<Handle<Shape>> objectiveIcons_;
  std::vector<Handle<Text>> objectiveCounts_;
};

}  // namespace

Objectives& addTargetObjectives(Group& parent, const SheetRef& sheet, const GameState& state) {
  if (state.levelRecord.gameModeParams.ordered) {
    return parent.add<OrderedTargetsObjective>(sheet, state);
  }
  return parent.add<TargetsObjective>(sheet, state);
}

}  // namespace zubbly
