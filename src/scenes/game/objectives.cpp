/*
 * Builds the display of the level's goal and refreshes it from the game state. `addObjectives`
 * lets `addForMode` pick the kind for the level's mode, places it and draws it once; from then on
 * it changes when `updateObjectives` is called. The kinds hold a reference to the state, so a
 * refresh reads the current progress, but their layout is settled in the constructor and does not
 * change.
 */
#include "scenes/game/objectives.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/text.h"
#include "scenes/game/hud_atlas.h"
#include "scenes/game/objective_boxes.h"
#include "scenes/game/rules/mission.h"
#include "scenes/game/target_objectives.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

class PointsObjective final : public Objectives {
 public:
  PointsObjective(Engine& engine, const SheetRef& sheet, const GameState& state)
      : Objectives(engine, state) {
    auto& box = addBoxFromCentre(*this, sheet, "pointsBar", 30);
    auto& trough = addAt<FrameImage>({box.x + 3, 0}, sheet, "fill");
    pointsBar_ = addAt<FrameImage>({leftEdge(trough), 0}, sheet, "bar");
    // At scale 1 the bar fills the trough exactly. With its anchor on the left edge it grows
    // rightwards, starting from a sliver of one hundredth.
    pointsBar_->width = trough.width;
    pointsBar_->anchor.x = 0;
    pointsBar_->xScale = 0.01f;
    // Puts the frame over the trough and the bar; the text is added afterwards and so lands above
    // the frame.
    box.toFront();
    addAt<BitmapText>({box.x + box.width / 2 + 16, -1}, fonts::body,
                      fmt::format("{}\npoints", state.levelRecord.levelScores[0]), 14,
                      TextLayout{.lineSpacing = 0.8f, .fitWidth = 34});
  }

  void updateObjectives() override {
    // The casts keep this from being whole-number division, which would give 0 until the goal is
    // met. With a goal of 2000, a score of 500 gives 0.25, and a score of 2500 gives 1.25, held at
    // 1 below.
    const float share = static_cast<float>(state_.progress.score) /
                        static_cast<float>(state_.levelRecord.levelScores[0]);
    // The earlier growth is stopped first, or two tweens would set the scale at once.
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
    // More minis can be saved than the goal asks: with 5 wanted and 6 saved this is -1, shown as
    // 0.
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
    // Read once, while the board is still fresh. A counter that reaches 0 later keeps its box,
    // because the layout is not chosen again.
    const FloorKinds kinds = floorKindsOf(state);
    if (kinds == FloorKinds::Both) {
      const float x = leftEdge(addTwinBoxes(*this, sheet));
      addIce(sheet, x, 22);
      addPuddles(sheet, x + twinBoxSpacing, 22);
      return;
    }
    const float x = leftEdge(addLoneBox(*this, sheet, "bossBox"));
    if (kinds == FloorKinds::OnlyIce) {
      addIce(sheet, x, 34);
    } else {
      addPuddles(sheet, x, 34);
    }
  }

  void updateObjectives() override {
    // A kind of floor that the level lacked at the start has no counter, so its handle is empty.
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

Objectives& addForMode(Group& parent, const SheetRef& sheet, const GameState& state) {
  switch (state.levelRecord.gameMode) {
    case GameMode::Points: return parent.add<PointsObjective>(sheet, state);
    case GameMode::Rescue: return parent.add<RescueObjective>(sheet, state);
    case GameMode::IceAndPuddles: return parent.add<FloorObjective>(sheet, state);
    // Targets leave the switch for the call below, which also gives the function a result after
    // the switch.
    case GameMode::Targets: break;
  }
  return addTargetObjectives(parent, sheet, state);
}

}  // namespace

Objectives& addObjectives(Group& parent, float y, const HudAtlas& atlas, const GameState& state) {
  Objectives& objectives = addForMode(parent, atlas.hudSheet, state);
  objectives.y = y;
  objectives.updateObjectives();
  return objectives;
}

}  // namespace zubbly
