// The panel on which power orbs buy a power level, each level once in an attempt.
#pragma once

#include <array>
#include <functional>

#include "catalogue/level_record.h"
#include "engine/text.h"
#include "ui/sliding_panel.h"

namespace zubbly {

struct HudAtlas;
struct PowerState;
struct SceneContext;

using PowerLevelsBought = std::array<bool, maxPowerLevel>;

struct PowerPanelOptions {
  const PowerState& power;
  PowerLevelsBought& powerLevelsBought;
  // Only level 1 is for sale, and the panel stays until it is bought.
  bool tutorialPurchaseStep = false;
  std::function<void(int level)> onBought;
};

class PowerPanel : public SlidingPanel {
 public:
  PowerPanel(Engine& engine, SceneContext& context, const HudAtlas& atlas,
             PowerPanelOptions options);

  void closePowerPanel();

 private:
  void addBalance(Group& panel, const HudAtlas& atlas, float y);
  void addRow(Group& panel, const HudAtlas& atlas, int level, float y);
  // Answers whether the level was bought.
  bool onPowerLevelBuy(int level);
  void onPowerPanelBackKey();
  void onPowerPanelClose();

  SceneContext& context_;
  PowerPanelOptions options_;
  Handle<Text> balance_;
};

}  // namespace zubbly
