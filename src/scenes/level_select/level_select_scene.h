// "scenes.levelSelect": a world's map, with its bars and the panels that open over it.
#pragma once

#include "panels/store_options.h"
#include "scenes/level_select/top_bar.h"
#include "scenes/level_select/world_map.h"
#include "scenes/routes.h"

namespace zubbly {

class Banner;
class Panels;

class LevelSelectScene final : public Scene {
 public:
  LevelSelectScene(Engine& engine, SceneContext& context, const WorldMapParams& params);
  ~LevelSelectScene() override;

  void show(ScenePhase phase) override;
  void hide(ScenePhase phase) override;

 private:
  WorldLayout arrive(const WorldMapParams& params);
  WorldLayout loadWorldProgress();
  void addMap(const WorldLayout& layout);
  void addBottomButtons(const SheetRef& sheet);
  void addServiceButton(Vec2 position, const char* image, const char* id, Action action);
  bool overlaysSettled() const;
  bool barsAccept() const;
  void onBackButton();
  bool onMapBackKey();

  StoreOptions storeOptions(const char* closeId, Action closeFunction);
  bool insertPanel(Group* panel);
  void toggleCoinStore();
  void toggleShopStore();
  void openLivesStore();
  void onStoreDone(StoreEvent event);

  void onNodeTouch(int level);
  void openLevelInfo(int level, bool noTrans);
  void onPanelReady(StoreEvent event);
  void closeLevelInfo();
  void playLevel(int level);
  void playWithoutHearts();
  void showGiftPopup();
  bool giftPopupShowing() const { return static_cast<bool>(giftPopup_); }

  SceneContext& context_;
  Services& services_;
  Panels& panels_;
  int mapWorld_;
  MapProgress progress_;
  Handle<WorldMap> map_;
  Handle<TopBar> topBar_;
  Handle<Banner> giftPopup_;
  // Off from the choice of a node until its panel is in, and during a story cutscene.
  bool mapInputEnabled_ = true;
};

}  // namespace zubbly
