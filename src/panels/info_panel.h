// The panel before a level: its stars and goal, power-ups to buy, friends' scores, and play.
#pragma once

#include <string>
#include <vector>

#include "panels/store_panel.h"
#include "services/score_records.h"

namespace zubbly {

struct LevelRecord;

struct InfoPanelOptions : StoreOptions {
  int level = 1;
  int stars = 0;
  std::string objective;
  Action playFunction;
  std::vector<FriendScoreRow> fbPlayer;  // best first; none: an invitation to connect instead
  bool noTrans = false;                  // in place at once
};

// The level's goal in a line or two.
std::string objectiveText(const LevelRecord& record);

class InfoPanel final : public StorePanel {
 public:
  InfoPanel(Engine& engine, PanelContext& context, const InfoPanelOptions& options, Action onLogin);

 private:
  void addStars(float y, int earned);
  void buildPowerupRow();
  void addFriendsStrip(const Rect& strip, const std::vector<FriendScoreRow>& rows);
  void addSocialPrompt(Vec2 centre, Action onLogin);

  Handle<Group> powerupRow_;
};

}  // namespace zubbly
