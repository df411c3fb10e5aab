// "scenes.splash": the studio's logo, the publisher's card, and then the intro or the title card.
#pragma once

#include "engine/image.h"
#include "scenes/routes.h"

namespace zubbly {

// It runs on timers alone and takes no input.
class SplashScene final : public Scene {
 public:
  SplashScene(Engine& engine, SceneContext& context);

  void show(ScenePhase phase) override;

 private:
  void stepStudioLogo(const char* image);
  void showPublisherCard();
  void playIntro();
  void showTitleCard();

  Image& addLogo(const char* image);
  Image& addCard(const char* image);
  Rectangle& addWhiteCover();

  SceneContext& context_;
  Handle<Image> logo_;
};

}  // namespace zubbly
