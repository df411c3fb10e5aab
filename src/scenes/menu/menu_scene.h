// "scenes.menu": the title screen, where the worlds lie as islands in a sea.
#pragma once

#include <array>

#include "panels/store_options.h"
#include "scenes/menu/carousel.h"
#include "scenes/menu/island_pages.h"
#include "scenes/menu/menu_bar.h"
#include "scenes/menu/settings_panel.h"
#include "scenes/menu/world_list.h"
#include "scenes/routes.h"

namespace zubbly {

// Owns the parts of the menu and carries news between them, as they do not know each other: page
// turns go from the carousel to the bar, and taps on islands go to the level select.
class MenuScene final : public Scene {
 public:
  MenuScene(Engine& engine, SceneContext& context);

  void show(ScenePhase phase) override;
  void hide(ScenePhase phase) override;

 private:
  int openEarnedWorlds();
  void addCarousel();
  void addClouds();
  void addBar();
  void addStarCounter(int stars);
  void fadeStarCounter();

  void menuFrame();
  void applyCharacterWorlds();
  void stepHandTutorial();

  bool menuInputEnabled() const;
  void onIslandTouch(int world);
  bool onMenuBackKey();

  void openSettings();
  StoreOptions storeOptions(const char* closeId, Action closeFunction);
  void toggleShopStore();
  void toggleCoinStore();

  SceneContext& context_;
  Services& services_;
  Panels& panels_;
  const SheetRef sheet_;
  const SheetRef settingsSheet_;
  // Must stay above pages_, which is constructed with a reference to it and with sheet_.
  WorldList worldList_;
  IslandPages pages_;
  std::array<bool, 2> heroesBought_{};  // as `worldList_` knows them

  // This handle and those below are empty until the constructor's add methods fill them; settings_
  // waits for openSettings().
  Handle<Carousel> carouselGroup_;
  std::array<Handle<Shape>, 2> clouds_;
  Handle<MenuBar> bar_;
  Handle<Group> uiGroup2_;  // the star counter
  // Kept so that a new fade can cancel the one still running.
  Task starCounterFade_;
  Handle<SettingsPanel> settings_;
};

}  // namespace zubbly
