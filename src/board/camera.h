// Scrolls a board that is taller than the screen: one pan down and back, then after the hero.
#pragma once

#include "catalogue/level_record.h"

namespace zubbly {

// Speeds are in content units a frame.
class Camera {
 public:
  Camera(const LevelRecord& level, float screenHeight);

  // How far the board is moved down the screen: 0 shows its top, less shows lower rows.
  float y() const { return y_; }
  bool isAtRest() const;

  // `heroY` is where the hero would be on the screen with the camera at 0.
  void step(float heroY, bool holdStill);

 private:
  void stepIntroPan();
  void follow(float heroOnScreen);
  void stopAt(float y);

  bool followsHero_;
  float screenHeight_;
  float lowest_;
  float y_ = 0;
  float speed_ = 0;
  float maxSpeed_ = 0;
  bool introPanActive_;
  int introPanFrame_ = 0;
};

}  // namespace zubbly
