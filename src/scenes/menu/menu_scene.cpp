/*
 * Runs the title screen. Construction first works out which worlds are open, since the island
 * pages are drawn from that list, and then adds the sky, carousel, clouds, bar and star counter.
 * Once the scene is shown, a frame listener drifts the clouds and watches for a login or a newly
 * bought hero. Taps and the back key pass through one check for moving panels before they act.
 * Listeners, fades and the hand hint hang on the scene's scope, which is cleared when the scene
 * starts to hide.
 */
#include "scenes/menu/menu_scene.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/text.h"
#include "engine/timeline.h"
#include "panels/panels.h"
#include "services/services.h"
#include "ui/fonts.h"
#include "ui/message_popups.h"

namespace zubbly {
namespace {

constexpr float skyTop = -30;
constexpr float skyHeight = 100;
constexpr float cloudsTop = -4;
constexpr float cloudDrift = 0.2f;  // a frame
constexpr Millis starCounterFadeTime = 280;
constexpr float storeRestY = -12;

constexpr const char* handFlag = "handTutorial";
constexpr int handPasses = 2;
constexpr Millis handFadeTime = 500;
constexpr Millis handSlideTime = 1700;

std::array<bool, 2> heroesBought(const Player& player) {
  return {player.char1Unlocked, player.char2Unlocked};
}

std::string lockedText(const WorldEntry& entry) {
  const std::string way =
      entry.stars > 0 ? fmt::format("get {} stars overall", entry.stars) : "work your way here";
  return fmt::format("This world is currently locked,\n{} to unlock it!", way);
}

}  // namespace

MenuScene::MenuScene(Engine& engine, SceneContext& context)
    : Scene(engine),
      context_(context),
      services_(context.services),
      panels_(context.panels),
      sheet_(engine.resources().sheet("images.menu.ui", SheetLoadMode::BaseDescriptor)),
      settingsSheet_(
          engine.resources().sheet("images.menu.settings", SheetLoadMode::BaseDescriptor)),
      pages_(worldList_, sheet_, [this](DisplayObject& island, int world) {
        // The carousel's handle is still empty when this lambda is made. It is read only when a
        // page is filled, which first happens in addCarousel() after the handle is set.
        carouselGroup_->makeTappable(island, [this, world] { onIslandTouch(world); });
      }) {
  services_.audio.playMusic("zbTheme");
  const int stars = openEarnedWorlds();

  addAt<Image>({0, skyTop}, "images/menu/backTop.jpg", Size{engine.screen().width, skyHeight})
      .anchor = {0, 0};
  addCarousel();
  addClouds();
  addBar();
  addStarCounter(stars);
}

void MenuScene::show(ScenePhase phase) {
  if (phase == ScenePhase::Will) {
    engine().input().onBackKey.listen<&MenuScene::onMenuBackKey>(scope(), *this);
    return;
  }
  engine().onFrame.listen<&MenuScene::menuFrame>(scope(), *this);
  // Only the first page stands while the scene comes in. The second has to be there before the
  // player can swipe to it.
  carouselGroup_->buildPage(2);
  if (!services_.files.getTextFile(handFlag)) stepHandTutorial();
}

void MenuScene::hide(ScenePhase phase) {
  if (phase == ScenePhase::Will) scope().clear();
}

// Returns the star total.
int MenuScene::openEarnedWorlds() {
  // The shop data must be loaded first, because applyCharacterWorlds() reads the bought heroes
  // from the player.
  services_.player.loadShopInfo();
  applyCharacterWorlds();
  const AllScores scores = loadAllScores(services_.database);
  for (const int world : worldList_.applyProgress(scores)) {
    services_.achievements.unlockWorld(world);
  }
  return starTotal(scores);
}

void MenuScene::applyCharacterWorlds() {
  const Player& player = services_.player;
  heroesBought_ = heroesBought(player);
  worldList_.applyCharacterWorlds(player.char1Unlocked, player.char2Unlocked);
}

void MenuScene::addCarousel() {
  // The filler keeps a pointer to pages_, so pages_ has to live as long as the carousel can build
  // pages.
  carouselGroup_ = add<Carousel>(std::bind_front(&IslandPages::fill, &pages_));
  carouselGroup_->onTurn = [this] { fadeStarCounter(); };
  // bar_ is created after this, which is fine because onTurned runs only after a swipe.
  carouselGroup_->onTurned = [this] { bar_->updatePageDots(carouselGroup_->currentPage()); };
  carouselGroup_->buildPage(1);
}

void MenuScene::addClouds() {
  // The strips lie end to end, the second starting where the first one ends.
  float left = 0;
  for (Handle<Shape>& strip : clouds_) {
    strip = addAt<FrameImage>({left, cloudsTop}, sheet_, "clouds");
    strip->anchor = {0, 0};
    left += strip->width;
  }
}

void MenuScene::addBar() {
  const auto logIn = [this] {
    services_.audio.playSound("btnOpen");
    panels_.doFacebookLogin();
  };
  bar_ = add<MenuBar>(sheet_, MenuBarActions{.onSettings = [this] { openSettings(); },
                                             .onShop = [this] { toggleShopStore(); },
                                             .onLogin = logIn});
  if (services_.playfab.sessionToken) bar_->removeLogin();
}

void MenuScene::addStarCounter(int stars) {
  uiGroup2_ = addAt<Group>({engine().screen().width - 24, 24});
  // The counter starts hidden because the menu opens on page 1, where fadeStarCounter() keeps it
  // so.
  uiGroup2_->alpha = 0;
  uiGroup2_->add<Image>("images/menu/star.png", Size{36, 36});
  uiGroup2_->addAt<BitmapText>({-20, 1}, fonts::speech, std::to_string(stars), 24).anchor.x = 1;
}

void MenuScene::fadeStarCounter() {
  const float goal = carouselGroup_->currentPage() == 1 ? 0 : 1;
  // A quick second turn could leave two fades pulling at the same alpha, so the earlier one is
  // ended first.
  starCounterFade_.cancel();
  starCounterFade_ = scope().tween(uiGroup2_, {.alpha = goal}, starCounterFadeTime);
}

void MenuScene::menuFrame() {
  for (const Handle<Shape>& strip : clouds_) {
    strip->x -= cloudDrift;
    // A strip that has left the screen goes to the far side of the other. With strips 400 wide,
    // one reaches -400 as the other reaches about 0, and moves to 400.
    if (strip->x <= -strip->width) strip->x = strip->width;
  }
  if (services_.playfab.sessionToken) bar_->removeLogin();

  // Comparing with the remembered pair makes the rebuild happen once for a purchase and not on
  // every frame.
  if (heroesBought(services_.player) != heroesBought_) {
    // The world list must be updated before the pages are rebuilt, since the islands take their
    // locked look from it. A page that is not built now will read the new list when it is.
    applyCharacterWorlds();
    if (services_.player.char1Unlocked) carouselGroup_->rebuildPage(2);
    if (services_.player.char2Unlocked) carouselGroup_->rebuildPage(3);
  }
}

// Shows a hand that swipes from right to left, twice. On a 320 by 568 screen it starts at (268,
// 426) and slides to x = 102.4.
void MenuScene::stepHandTutorial() {
  const Screen& screen = engine().screen();
  const Vec2 start{std::floor(screen.width * 0.84f), std::floor(screen.height * 0.75f)};
  auto& hand = bar_->addAt<Image>(start, "images/tutorial/monsterHand.png", Size{90, 90});
  hand.alpha = 0;

  Timeline hint(scope());
  for (int pass = 1; pass <= handPasses; ++pass) {
    hint.call([&hand, start] { hand.moveTo(start); }).tween(hand, {.alpha = 1}, handFadeTime);
    // The flag is saved once the hand has first faded in, so a player who leaves before that gets
    // the hint next time.
    if (pass == 1) hint.call([this] { services_.files.saveTextFile(handFlag, true); });
    hint.tween(hand, {.x = screen.width * 0.32f}, handSlideTime, ease::inOutQuad)
        .tween(hand, {.alpha = 0}, handFadeTime);
  }
  // The steps above hold a reference to the hand, so its removal must stay the last step.
  hint.remove(hand);
}

// Read off the panels, so that one which refuses to open cannot leave the menu dead.
bool MenuScene::menuInputEnabled() const {
  // A panel that is open but at rest does not count here, so onIslandTouch() checks for open
  // panels itself.
  return !panels_.panelBusy() && !(settings_ && settings_->inTransition());
}

void MenuScene::onIslandTouch(int world) {
  if (!menuInputEnabled() || settings_ || panels_.coinStoreOpen() || panels_.shopStoreOpen()) {
    return;
  }
  if (!worldList_.isOpen(world)) {
    return context_.popups.showCustomMessage("Locked!", lockedText(worldList_.entry(world)),
                                             MessageStyle::SmallTitleAndText);
  }
  services_.audio.playSound("btnOpen");
  services_.enterWorld(world);
  gotoLevelSelect(context_, {.world = world}, slideDeeper);
}

// Returns true when the key was used. During a transition it is swallowed, and with nothing open
// the false leaves it to others.
bool MenuScene::onMenuBackKey() {
  if (!menuInputEnabled()) {
    engine().host().console.print("-- Transition in progress, can't go back.");
  } else if (settings_) {
    settings_->goBack();
  } else if (panels_.coinStoreOpen()) {
    panels_.hideCoinStore();
  } else if (panels_.shopStoreOpen()) {
    panels_.hideShopStore();
  } else {
    return false;
  }
  return true;
}

void MenuScene::openSettings() {
  if (settings_) return;
  services_.audio.playSound("btnOpen");
  settings_ = add<SettingsPanel>(services_, settingsSheet_, worldList_);
}

StoreOptions MenuScene::storeOptions(const char* closeId, Action closeFunction) {
  // The shop store's coin button arrives here as an event and opens the coin store.
  const auto onMenuStoreDone = [this](StoreEvent event) {
    if (event == StoreEvent::OpenCoins) toggleCoinStore();
  };
  return {.y = storeRestY,
          .onComplete = scope().guard(onMenuStoreDone),
          .closeFunction = std::move(closeFunction),
          .closeId = closeId};
}

// The store gets this same method as its close function: the store is open by then, so the call
// takes the closing branch.
void MenuScene::toggleShopStore() {
  if (panels_.shopStoreOpen()) {
    panels_.hideShopStore();
    return services_.audio.playSound("btnClose");
  }
  // A null store means that it did not open, so nothing is inserted and no sound plays.
  if (Group* store = panels_.showShopStore(storeOptions("shop", [this] { toggleShopStore(); }))) {
    insert(*store);
    services_.audio.playSound("btnOpen");
  }
}

void MenuScene::toggleCoinStore() {
  if (panels_.coinStoreOpen()) return panels_.hideCoinStore();
  const auto close = [this] {
    toggleCoinStore();
    services_.audio.playSound("btnOpen");
  };
  if (Group* store = panels_.showCoinStore(storeOptions("coinPlus", close))) insert(*store);
}

}  // namespace zubbly
