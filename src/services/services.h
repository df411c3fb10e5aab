// The player's state and every service that lasts as long as the game runs.
#pragma once

#include "engine/scope.h"
#include "platform/analytics.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "save/database.h"
#include "save/save_files.h"
#include "services/achievements.h"
#include "services/attribution.h"
#include "services/audio.h"
#include "services/auth_store.h"
#include "services/backend_scores.h"
#include "services/backend_session.h"
#include "services/hearts.h"
#include "services/picture_downloads.h"
#include "services/player.h"
#include "services/powerup_stock.h"
#include "services/purchases.h"
#include "services/rating.h"
#include "services/reminders.h"
#include "services/score_info.h"
#include "services/share_info.h"
#include "services/shared_sheets.h"
#include "services/social_login.h"
#include "services/tracking.h"

namespace zubbly {

// The members stand in start-up order: each may use those above it.
class Services {
 public:
  Services(Engine& engine, const Platform& device);

  // The scale of popups, panels and banners.
  float panelScale() const;

  // Makes it the current world, and its hero the chosen character.
  void enterWorld(int world);

  Engine& engine;
  const Platform device;
  const Settings& settings;
  const PlatformName platform;
  const bool isTablet;

  Analytics& analytics;
  Attribution adjust;
  const Tracking tracking;
  SaveFiles files;
  ScoreInfo scoreInfo;
  Database database;
  Player player;
  Audio audio;
  Reminders reminders;
  Hearts hearts;
  PowerupStock powerups;
  Achievements achievements;
  SharedSheets sheets;
  Purchases iap;
  BackendSession playfab;
  BackendScores scores;
  AuthStore authData;
  SocialLogin login;
  PictureDownloads pictures;
  ShareInfo shareInfo;
  Rating rating;

 private:
  void onSystemEvent(SystemEvent event);
  void enterForeground();
  void leaveForeground();

  Scope scope_;
};

}  // namespace zubbly
