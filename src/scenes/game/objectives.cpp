#include "scenes/game/objectives.h"

#include <fmt/core.h>

#include "board/board_host.h"
#include "board/rules/goal_rules.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "scenes/game/hud_atlas.h"
#include "scenes/game/hud_style.h"
#include "scenes/game/rules/mission.h"

namespace zubbly {
namespace {

constexpr float counterRise = 2;
constexpr float wideCounterOffset = 25;
constexpr float twinBoxSpacing = 54;

// Where the icons of one to five targets stand, from the left edge of their box.
constexpr std::array<std::array<float, 5>, 5> iconOffsets{
    {{4}, {4, 58}, {13, 53, 93}, {13, 42, 72, 102}, {13, 38, 64, 90, 116}}};
constexpr float orderedStackSqueeze = 0.14f;

FrameImage& addLoneBox(Group& group, const SheetRef& sheet, std::string_view frame) {
  return group.addAt<FrameImage>({0.8f * group.engine().screen().width, 0}, sheet, frame);
}

FrameImage& addBoxFromCentre(Group& group, const SheetRef& sheet, std::string_view frame,
                             float gap) {
  auto& box = group.add<FrameImage>(sheet, frame);
  box.x = group.engine().screen().centre().x + gap + box.width / 2;
  return box;
}

// Returns the left one.
FrameImage& addTwinBoxes(Group& group, const SheetRef& sheet) {
  auto& first = addBoxFromCentre(group, sheet, "smallBox", 48);
  group.addAt<FrameImage>({first.x + twinBoxSpacing, 0}, sheet, "smallBox");
  return first;
}

float leftEdge(const Shape& box) {
  return box.x - box.width / 2;
}

Text& addCounter(Group& group, float x, float room) {
  auto& counter = group.addAt<BitmapText>({x, -counterRise}, "bubbleBitmapRed2", "", 20,
                                          TextLayout{.fitWidth = room});
  counter.id = "objectiveCount";
  return counter;
}

void showCount(Text& counter, std::string text) {
  if (text == counter.text()) return;
  if (!counter.text().empty()) pulse(counter);
  counter.setText(std::move(text));
}

void showCount(Text& counter, int count) {
  showCount(counter, std::to_string(count));
}

class PointsObjective final : public Objectives {
 public:
  PointsObjective(Engine& engine, const SheetRef& sheet, const GameState& state)
      : Objectives(engine, state) {
    auto& box = addBoxFromCentre(*this, sheet, "pointsBar", 30);
    auto& trough = addAt<FrameImage>({box.x + 3, 0}, sheet, "fill");
    pointsBar_ = addAt<FrameImage>({leftEdge(trough), 0}, sheet, "bar");
    pointsBar_->width = trough.width;
    pointsBar_->anchor.x = 0;
    pointsBar_->xScale = 0.01f;
    box.toFront();
    addAt<BitmapText>({box.x + box.width / 2 + 16, -1}, "bubbleBitmap",
                      fmt::format("{}\npoints", state.levelRecord.levelScores[0]), 14,
                      TextLayout{.lineSpacing = 0.8f, .fitWidth = 34});
  }

  void updateObjectives() override {
    const float share = static_cast<float>(state_.progress.score) /
                        static_cast<float>(state_.levelRecord.levelScores[0]);
    growth_.cancel();
    growth_ = scope().tween(pointsBar_, {.xScale = std::min(share, 1.0f)}, 200);
  }

 private:
  Handle<Shape> pointsBar_;
  Task growth_;
};

class RescueObjective final : public Objectives {
 public:
  RescueObjective(Engine& engine, const SheetRef& sheet, const GameState& state)
      : Objectives(engine, state) {
    auto& box = addLoneBox(*this, sheet, "smallBox");
    addAt<FrameImage>({leftEdge(box), 0}, sheet, "mini");
    objectiveText_ = addCounter(*this, box.x + 4, 30);
  }

  void updateObjectives() override {
    const int left = state_.levelRecord.gameModeParams.targetSaved - state_.progress.minisSaved;
    showCount(*objectiveText_, std::max(left, 0));
  }

 private:
  Handle<Text> objectiveText_;
};

class FloorObjective final : public Objectives {
 public:
  FloorObjective(Engine& engine, const SheetRef& sheet, const GameState& state)
      : Objectives(engine, state) {
    const FloorKinds kinds = floorKindsOf(state);
    if (kinds == FloorKinds::Both) {
      const float x = leftEdge(addTwinBoxes(*this, sheet));
      addIce(sheet, x, 22);
      addPuddles(sheet, x + twinBoxSpacing, 22);
      return;
    }
    const float x = leftEdge(addLoneBox(*this, sheet, "bossBox"));
    kinds == FloorKinds::OnlyIce ? addIce(sheet, x, 34) : addPuddles(sheet, x, 34);
  }

  void updateObjectives() override {
    if (ice_) showCount(*ice_, state_.progress.iceCubesLeft);
    if (puddles_) showCount(*puddles_, state_.progress.puddlesLeft);
  }

 private:
  void addIce(const SheetRef& sheet, float x, float counterOffset) {
    addAt<FrameImage>({x, 0}, sheet, "z_cube");
    ice_ = addCounter(*this, x + counterOffset, 26);
  }

  void addPuddles(const SheetRef& sheet, float x, float counterOffset) {
    addAt<FrameImage>({x, -2}, sheet, "z_water").setScale(1.2f);
    puddles_ = addCounter(*this, x + counterOffset, 26);
  }

  Handle<Text> ice_;
  Handle<Text> puddles_;
};

std::string_view iconOf(const LevelTarget& target) {
  constexpr std::array colours{"green", "yellow", "red", "purple", "pink"};
  switch (target.tile) {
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
      const float x = layout.left + iconOffsets.at(targets.size() - 1)[i];
      addIcon(*this, sheet, targets[i], {x, layout.iconY});
      if (targets[i].tile == TileType::FatAlien && layout.counter.y == 0) {
        layout.counter.x = wideCounterOffset;
      }
      objectiveCounts_.emplace_back(addCounter(*this, x + layout.counter.x, layout.room));
      objectiveCounts_.back()->y += layout.counter.y;
    }
    for (const auto& counter : objectiveCounts_) counter->toFront();
    showBossHealth(state.levelRecord.bossAlienAmount * percentPerBossLife);
  }

  void updateObjectives() override {
    for (std::size_t i = 0; i < objectiveCounts_.size(); ++i) {
      const LevelTarget& target = state_.progress.targets[i];
      if (target.tile != TileType::Boss)
        showCount(*objectiveCounts_[i], target.target - target.amount);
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
    if (count == 1 && isBossFight(state_.levelRecord)) {
      return {leftEdge(addLoneBox(*this, sheet, "bossBox")), {34, 0}, 35};
    }
    if (count == 1) return {leftEdge(addLoneBox(*this, sheet, "smallBox")), {24, 0}, 26};
    if (count == 2) return {leftEdge(addTwinBoxes(*this, sheet)), {22, 0}, 24};
    const float left = leftEdge(addBoxFromCentre(*this, sheet, "largeBox", 35));
    if (count == 3) return {left, {20, 0}, 17};
    return {count == 5 ? left - 3 : left, {0, 12}, 18, -6};  // The fifth would leave the screen.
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
      objectiveCounts_.emplace_back(addCounter(*this, x + wideCounterOffset, 26));
    }
  }

  void updateObjectives() override {
    const auto& targets = state_.progress.targets;
    const LevelTarget* current = currentOrderedTarget(targets);
    for (std::size_t i = 0; i < objectiveIcons_.size(); ++i) {
      objectiveIcons_[i]->isVisible = current && &targets[i] <= current;
      objectiveCounts_[i]->isVisible = &targets[i] == current;
      showCount(*objectiveCounts_[i], targets[i].target - targets[i].amount);
    }
  }

 private:
  std::vector<Handle<Shape>> objectiveIcons_;
  std::vector<Handle<Text>> objectiveCounts_;
};

Objectives& addForMode(Group& parent, const SheetRef& sheet, const GameState& state) {
  switch (state.levelRecord.gameMode) {
    case GameMode::Points: return parent.add<PointsObjective>(sheet, state);
    case GameMode::Rescue: return parent.add<RescueObjective>(sheet, state);
    case GameMode::IceAndPuddles: return parent.add<FloorObjective>(sheet, state);
    case GameMode::Targets: break;
  }
  if (state.levelRecord.gameModeParams.ordered) {
    return parent.add<OrderedTargetsObjective>(sheet, state);
  }
  return parent.add<TargetsObjective>(sheet, state);
}

}  // namespace

Objectives& addObjectives(Group& parent, float y, const HudAtlas& atlas, const GameState& state) {
  Objectives& objectives = addForMode(parent, atlas.hudSheet, state);
  objectives.y = y;
  objectives.updateObjectives();
  return objectives;
}

}  // namespace zubbly
