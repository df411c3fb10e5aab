/*
 * Plays the opening on timers: the studio's logo, the publisher's card, then the intro or the
 * title card. show() starts the first timeline, and the last step of each stage starts the next.
 * The file named by introFlag picks the ending: without it the intro plays and leads into level 1,
 * with it the title card leads to the menu.
 */
#include "scenes/splash/splash_scene.h"

#include "engine/engine.h"
#include "engine/timeline.h"
#include "scenes/cutscenes/cutscene_player.h"
#include "services/services.h"
#include "ui/background_size.h"

namespace zubbly {
namespace {

constexpr const char* introFlag = "watchedCutscene";
constexpr Size studioLogoSize{250, 125};
constexpr float studioLogoLift = 20;
constexpr Size heroSize{196, 196};
constexpr Size titleSize{325, 157};
constexpr Millis coverFadeTime = 1200;
// Shorter than the cover's fade, so the music starts 150 ms before the title card is fully clear.
constexpr Millis themeDelay = 1050;

}  // namespace

SplashScene::SplashScene(Engine& engine, SceneContext& context) : Scene(engine), context_(context) {
  // Added first, so the logo and the later cards lie over it. It is not removed and stays as the
  // white ground between stages.
  addWhiteCover();
  logo_ = addLogo("images/splash/WEXMOOR_Logo_2.png");
}

// Three bites out of the logo, each sooner than the last, and a fourth that takes the rest.
void SplashScene::show(ScenePhase phase) {
  if (phase != ScenePhase::Did) return;
  // The bites fall 2000, 2700, 3100 and 4500 ms after the start, and the publisher's card follows
  // at 4900.
  timeline(scope())
      .wait(2000)
      .call([this] { stepStudioLogo("images/splash/WEXMOOR_Logo_2a.png"); })
      .wait(700)
      .call([this] { stepStudioLogo("images/splash/WEXMOOR_Logo_2b.png"); })
      .wait(400)
      .call([this] { stepStudioLogo("images/splash/WEXMOOR_Logo_2c.png"); })
      .wait(1400)
      .call([this] { stepStudioLogo(nullptr); })
      .wait(400)
      .call([this] { showPublisherCard(); });
}

// Without an image, nothing is left of the logo.
void SplashScene::stepStudioLogo(const char* image) {
  // The old image must go before logo_ is given the new one, as the handle is the only hold on it.
  logo_.remove();
  if (image) logo_ = addLogo(image);
  context_.services.audio.playSound("chomp");
}

void SplashScene::showPublisherCard() {
  Image& card = addCard("images/splash/pelloran.png");
  // Added after the card, so it hides it. The card appears as the cover fades, and is removed only
  // once the cover is opaque again, so it is not seen to vanish.
  Rectangle& cover = addWhiteCover();
  timeline(scope())
      .wait(500)
      .tween(cover, {.alpha = 0}, coverFadeTime)
      .wait(1800)
      .tween(cover, {.alpha = 1}, 300, ease::outExpo)
      .remove(card)
      .remove(cover)
      .call([this] {
        if (context_.services.files.getTextFile(introFlag)) {
          showTitleCard();
        } else {
          playIntro();
        }
      });
}

// The intro outlives this scene, and counts as watched only once it has played to its end.
void SplashScene::playIntro() {
  Services& services = context_.services;
  services.player.tutorialFunnel = true;
  services.tracking.track(tracked::tutorialStart);
  // Both callbacks capture the services or the context instead of this, because they can run after
  // the scene is gone.
  const auto onFinished = [&services] { services.files.saveTextFile(introFlag, true); };
  const auto onCovered = [&context = context_] { gotoGame(context, {.level = 1}, crossFade); };
  context_.cutscenes.init(introCutscene, /*skipFadeIn=*/false, onFinished, onCovered);
}

void SplashScene::showTitleCard() {
  scope().after(themeDelay, [this] { context_.services.audio.playMusic("zbTheme"); });

  const Screen& screen = engine().screen();
  const Vec2 foot{screen.centre().x, screen.height};
  Image& background = addCard("images/splash/background.jpg");
  // Lines the picture's bottom up with the screen's, so that any excess height is cut at the top.
  // A picture 570 high on a screen of 480 gets its centre at 195 and loses 90 above.
  background.y = foot.y - background.height / 2;
  auto& hero = addAt<Image>(foot + Vec2{0, 200}, "images/splash/mc.png", heroSize);
  // Anchored at the feet, the hero starts 200 below the screen's edge. Being 196 high, it is
  // wholly hidden until it rises.
  hero.anchor.y = 1;
  addAt<Image>({foot.x, screen.height * 0.22f}, "images/splash/logo.png", titleSize);
  Rectangle& cover = addWhiteCover();

  timeline(scope())
      .tween(cover, {.alpha = 0}, coverFadeTime)
      .remove(cover)
      .tween(hero, {.y = foot.y - 40}, 500, ease::outExpo)
      .start(hero, {.y = foot.y - 60}, 2400)
      .wait(2500)
      .call([this] { gotoMenu(context_, slowFade); });
}

Image& SplashScene::addLogo(const char* image) {
  return addAt<Image>(engine().screen().centre() - Vec2{0, studioLogoLift}, image, studioLogoSize);
}

Image& SplashScene::addCard(const char* image) {
  const Screen& screen = engine().screen();
  return addAt<Image>(screen.centre(), image, backgroundSize(screen));
}

Rectangle& SplashScene::addWhiteCover() {
  return addAt<Rectangle>(engine().screen().centre(), engine().screen().size());
}

}  // namespace zubbly
