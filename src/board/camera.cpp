/*
 * Works out the scroll position one frame at a time. The opening pan has sole control until its
 * frames run out; after that the camera follows the hero, and each step keeps the position between
 * the board's top and its lowest view.
 */
#include "board/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zubbly {
namespace {

constexpr int introPanFrames = 300;
constexpr float speedAtScreenEdge = 30;
constexpr float acceleration = 1;
// The camera only ever nears its goal; at this speed it is within a unit of it.
constexpr float restingSpeed = 0.1f;

}  // namespace

Camera::Camera(const LevelRecord& level, float screenHeight)
    : followsHero_(level.vScrollingLevel),
      screenHeight_(screenHeight),
      lowest_(-(level.gridH / 2 + level.gridY - screenHeight) - level.paddingY),
      introPanActive_(level.vScrollingLevel) {}

bool Camera::isAtRest() const {
  return !introPanActive_ && std::abs(maxSpeed_) < restingSpeed;
}

void Camera::step(float heroY, bool holdStill) {
  if (introPanActive_) return stepIntroPan();
  if (holdStill) return;
  if (followsHero_) follow(heroY + y_);
  if (y_ > 0) stopAt(0);
  if (y_ < lowest_) stopAt(std::ceil(lowest_));
}

void Camera::stepIntroPan() {
  // One full cosine wave: 0 at frame 0, `lowest_` at frame 150, then back towards 0.
  const double turn = 2 * std::numbers::pi * introPanFrame_ / introPanFrames;
  y_ = static_cast<float>(std::ceil(lowest_ * (1 - std::cos(turn)) / 2));
  introPanActive_ = ++introPanFrame_ < introPanFrames;
}

// It gathers speed gently but brakes at once.
void Camera::follow(float heroOnScreen) {
  const float centre = screenHeight_ / 2;
  // A hero on the lower edge of the screen allows 30 a frame, one halfway to it 15, and one at the
  // centre 0.
  maxSpeed_ = (heroOnScreen - centre) / centre * speedAtScreenEdge;
  if (maxSpeed_ > 0) {
    speed_ = std::min(speed_ + acceleration, maxSpeed_);
  } else {
    speed_ = maxSpeed_ < 0 ? std::max(speed_ - acceleration, maxSpeed_) : 0;
  }
  y_ -= speed_;
}

void Camera::stopAt(float y) {
  y_ = y;
  // Without clearing `maxSpeed_`, a hero off centre at the board's end would keep isAtRest()
  // false.
  speed_ = maxSpeed_ = 0;
}

}  // namespace zubbly
