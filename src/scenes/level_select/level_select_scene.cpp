/*
 * Runs the screen of one world's map: loads its scores and layout, builds the map, the bottom
 * buttons and the top bar, and lays the stores and the level info panel over them. The world must
 * be settled first, because the map is built from mapWorld_ and progress_. show() then starts the
 * back key and the hero, and hide() stops all that is timed. Two gates are shared by the handlers:
 * mapInputEnabled_ for the nodes, and the stricter barsAccept() for the top bar, the service
 * buttons and the back key.
 */
#include "scenes/level_select/level_select_scene.h"

#include "engine/engine.h"
#include "panels/panels.h"
#include "services/services.h"

namespace zubbly {
namespace {

constexpr float panelRestY = 26;  // under the top bar
constexpr float buttonInset = 30;
constexpr float serviceButtonSpacing = 54;
// Shared by the two arrival sounds. They never meet: one belongs to a plain arrival, the other to
// an arrival that asked for level info and moved on to a new world.
constexpr Millis arrivalSoundDelay = 250;
constexpr int newWorldMusicFade = 1000;

}  // namespace

LevelSelectScene::LevelSelectScene(Engine& engine, SceneContext& context,
                                   const WorldMapParams& params)
    : Scene(engine),
      context_(context),
      services_(context.services),
      panels_(context.panels),
      mapWorld_(params.world),
      progress_({}) {
  // Fills progress_, which starts empty, and may move mapWorld_ on, so it has to come before
  // addMap().
  const WorldLayout layout = arrive(params);
  addMap(layout);

  const SheetRef sheet =
      engine.resources().sheet("images.levelSelect.heartUI", SheetLoadMode::BaseDescriptor);
  addBottomButtons(sheet);
  topBar_ = add<TopBar>(services_, sheet,
                        TopBarActions{.accepts = [this] { return barsAccept(); },
                                      .onHearts = [this] { openLivesStore(); },
                                      .onCoins = [this] { toggleCoinStore(); },
                                      .onShop = [this] { toggleShopStore(); }});

  if (!params.showLevelInfo) {
    topBar_->dropIn();
    scope().after(arrivalSoundDelay, [this] { services_.audio.playSound("unlockLevel"); });
  } else if (mapWorld_ == params.world && params.showLevelId < std::ssize(layout.levels)) {
    openLevelInfo(params.showLevelId + 1, /*noTrans=*/true);
  }
  panels_.rateAppCheck();
}

LevelSelectScene::~LevelSelectScene() {
  panels_.cleanMenus();
}

// Settles which world is shown, and the music. Returns that world's layout.
WorldLayout LevelSelectScene::arrive(const WorldMapParams& params) {
  WorldLayout layout = loadWorldProgress();
  // Between two levels the music of the last one goes on.
  if (params.showLevelInfo && params.showLevelId < std::ssize(layout.levels)) return layout;

  // worldAfter() gives back the same world when there is none further, so finishing the last world
  // just shows its map again.
  if (!params.showLevelInfo || worldAfter(mapWorld_) == mapWorld_) {
    services_.audio.playMusic("zbTheme");
    return layout;
  }
  // Has to change before the calls below, which all work on the new world. The second load then
  // replaces the progress and layout of the old one.
  mapWorld_ = worldAfter(mapWorld_);
  services_.enterWorld(mapWorld_);
  services_.achievements.unlockWorld(mapWorld_);
  scope().after(arrivalSoundDelay, [this] { services_.audio.playSound("unlockWorld"); });
  services_.audio.playMusic("zbTheme", newWorldMusicFade);
  return loadWorldProgress();
}

WorldLayout LevelSelectScene::loadWorldProgress() {
  progress_ = MapProgress(services_.database.loadWorldScores(mapWorld_));
  return loadWorldLayout(engine().resources(), mapWorld_);
}

void LevelSelectScene::show(ScenePhase phase) {
  if (phase == ScenePhase::Will) {
    engine().input().onBackKey.listen<&LevelSelectScene::onMapBackKey>(scope(), *this);
  } else {
    map_->character().appear();
  }
}

void LevelSelectScene::hide(ScenePhase phase) {
  // Everything ends as the scene starts to leave. The top bar and the map are stopped apart from
  // the scene, as clearing the scene's own scope is not enough for them.
  if (phase == ScenePhase::Did) return;
  scope().clear();
  topBar_->scope().clear();
  map_->stop();
}

void LevelSelectScene::addMap(const WorldLayout& layout) {
  map_ = add<WorldMap>(services_, mapWorld_, layout, progress_);
  // Asked through a callback, so the map sees the current value of the flag and not the one it had
  // when built.
  map_->acceptsNodes = [this] { return mapInputEnabled_; };
  map_->onNodeTouch = [this](int level) { onNodeTouch(level); };
}

void LevelSelectScene::addBottomButtons(const SheetRef& sheet) {
  const Screen& screen = engine().screen();
  const float y = screen.height + 1 - buttonInset;
  auto& back = addAt<Button>({buttonInset, y}, Release::Inside, sheet, "xback_btn");
  back.id = "back";
  // Looser than the service buttons: this one does not wait for the panels to settle.
  back.accepts = [this] { return mapInputEnabled_; };
  back.onRelease = [this] { onBackButton(); };

  const bool android = services_.platform == PlatformName::Android;
  const Vec2 corner{screen.width - buttonInset, y};
  addServiceButton(corner, android ? "images/levelSelect/gpg.png" : "images/levelSelect/gc.png",
                   "leaderboards", [this] { services_.scoreInfo.showLeaderboards(); });
  if (android) {
    addServiceButton(corner - Vec2{serviceButtonSpacing, 0}, "images/levelSelect/ac.png",
                     "achievements", [this] { services_.scoreInfo.showAchievements(); });
  }
}

void LevelSelectScene::addServiceButton(Vec2 position, const char* image, const char* id,
                                        Action action) {
  auto& button = addAt<Button>(position, Release::Inside, PressLook::ShrinkFar);
  button.add<Image>(image, Size{50, 50});
  button.id = id;
  button.accepts = [this] { return barsAccept(); };
  button.onRelease = std::move(action);
}

bool LevelSelectScene::overlaysSettled() const {
  return !panels_.panelBusy();
}

bool LevelSelectScene::barsAccept() const {
  return mapInputEnabled_ && overlaysSettled();
}

void LevelSelectScene::onBackButton() {
  services_.audio.playSound("btnClose");
  gotoMenu(context_, slideBack);
}

bool LevelSelectScene::onMapBackKey() {
  if (!barsAccept() || panels_.infoPanelHiding()) return true;
  // The stores come before the info panel, because the coin store can be opened from that panel.
  // One press closes one thing, and the key leads to the menu only when nothing is open, the gift
  // popup included.
  if (panels_.coinStoreOpen()) {
    panels_.hideCoinStore();
  } else if (panels_.shopStoreOpen()) {
    panels_.hideShopStore();
  } else if (panels_.livesStoreOpen()) {
    panels_.hideLivesStore();
  } else if (panels_.infoPanelOpen()) {
    closeLevelInfo();
  } else if (!giftPopupShowing()) {
    gotoMenu(context_, slideBack);
  }
  return true;
}

// What the panels have in common. Callers change single fields afterwards, such as y for the lives
// store.
StoreOptions LevelSelectScene::storeOptions(const char* closeId, Action closeFunction) {
  return {.y = panelRestY,
          .onComplete = scope().guard([this](StoreEvent event) { onStoreDone(event); }),
          .closeFunction = std::move(closeFunction),
          .closeId = closeId,
          .world = mapWorld_,
          .levelReached = progress_.levelReached()};
}

// Answers whether there was a panel: one may refuse to open.
bool LevelSelectScene::insertPanel(Group* panel) {
  if (!panel) return false;
  insert(*panel);
  // The inserted panel would otherwise lie over the bar, whose buttons also close the stores.
  topBar_->toFront();
  return true;
}

void LevelSelectScene::toggleCoinStore() {
  if (panels_.coinStoreOpen()) {
    panels_.hideCoinStore();
    return services_.audio.playSound("btnClose");
  }
  // "coinPlus" is the id that TopBar gives the plus button of its coin panel; "shop" below is
  // likewise the id of its shop button.
  StoreOptions options = storeOptions("coinPlus", [this] { toggleCoinStore(); });
  options.closeRelease = Release::Anywhere;
  if (insertPanel(panels_.showCoinStore(std::move(options)))) services_.audio.playSound("btnOpen");
}

void LevelSelectScene::toggleShopStore() {
  if (panels_.shopStoreOpen()) {
    panels_.hideShopStore();
    return services_.audio.playSound("btnClose");
  }
  if (insertPanel(panels_.showShopStore(storeOptions("shop", [this] { toggleShopStore(); })))) {
    services_.audio.playSound("btnOpen");
  }
}

void LevelSelectScene::openLivesStore() {
  StoreOptions options = storeOptions("", {});
  // This store is not put in by insertPanel(), so the bar is not raised over it and it needs no
  // room below the bar.
  options.y = 0;
  if (barsAccept() && panels_.showLivesStore(std::move(options))) {
    services_.audio.playSound("btnOpen");
  }
}

void LevelSelectScene::onStoreDone(StoreEvent event) {
  if (event != StoreEvent::OpenCoins) return;
  toggleCoinStore();
  panels_.hideLivesStore();
}

}  // namespace zubbly
