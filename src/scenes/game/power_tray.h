// The bottom bar of the HUD: the hero's portrait, the power bar, the power-ups and pause.
#pragma once

#include <array>

#include "catalogue/level_record.h"
#include "engine/text.h"
#include "save/records.h"
#include "ui/button.h"

namespace zubbly {

class Board;
class Services;
struct HudAtlas;

// Power levels 1 to 3 each open one power-up.
constexpr Powerup powerupOfLevel(int level) {
  return Powerup{level + 1};
}

// Shows things only: whoever uses a button sets its `accepts` and `onRelease`.
class PowerTray : public Group {
 public:
  PowerTray(Engine& engine, const HudAtlas& atlas, Services& services, const Board& board);

  Button& powerupButton(int level) const { return *powerupButtons_.at(level - 1).button; }
  Button& heroPortrait() const { return *heroPortrait_; }
  Button& powerPlusButton() const { return *powerPlusButton_; }
  Button& pauseButton() const { return *pauseButton_; }

  // `pathLength` counts the hero's tile.
  void updatePowerBar(int level, int pathLength);
  void emptyPowerBar();
  // Lights the buttons up to `level` and dims the others.
  void showPowerLevel(int lastLevel, int level);
  void showPowerupStock();

 private:
  struct PowerupSlot {
    Handle<Button> button;
    Handle<Sprite> image;
    Handle<Text> text;
  };

  void addPortrait(const HudAtlas& atlas);
  void addPowerupButton(const HudAtlas& atlas, int level, Vec2 position);
  void stretchBar(int level, float length);
  void playLevelUp(int level);
  void playEffect(const std::string& sequence, Vec2 position);

  Services& services_;
  const Board& board_;
  Handle<Sprite> powerBar_;
  Task powerBarTransition_;
  Handle<Button> heroPortrait_;
  Handle<Sprite> portraitFace_;
  Handle<Button> powerPlusButton_;
  Handle<Button> pauseButton_;
  std::array<PowerupSlot, maxPowerLevel> powerupButtons_;
};

}  // namespace zubbly
