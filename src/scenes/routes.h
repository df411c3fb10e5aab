// The way into each scene, so that no scene needs to know another.
#pragma once

#include <optional>

#include "catalogue/level_record.h"
#include "engine/scene_manager.h"
#include "scenes/scene_context.h"
#include "services/tuning.h"

namespace zubbly {

inline constexpr SceneTransition slideDeeper{SceneEffect::SlideLeft, storyboardTransDelay};
inline constexpr SceneTransition slideBack{SceneEffect::SlideRight, storyboardTransDelay};
inline constexpr SceneTransition crossFade{SceneEffect::CrossFade, storyboardTransDelay};
inline constexpr SceneTransition slowFade{SceneEffect::Fade, 500};

struct WorldMapParams {
  int world = 1;
  // Opens the level-start panel of level showLevelId + 1 at once.
  bool showLevelInfo = false;
  int showLevelId = 0;
};

// The world travels in Player::currentWorld.
struct GameSceneParams {
  int level = 1;
};

// Nothing for a level that is missing or breaks a rule; the player and the console are told why.
std::optional<LevelRecord> loadPlayableLevel(SceneContext& context, int world, int level);

// Each answers whether the change was taken on.
bool gotoSplash(SceneContext& context, SceneTransition transition);
bool gotoMenu(SceneContext& context, SceneTransition transition);
bool gotoLevelSelect(SceneContext& context, WorldMapParams params, SceneTransition transition);
bool gotoGame(SceneContext& context, GameSceneParams params, SceneTransition transition);
// Plays this record, already placed on the screen, instead of the level's own.
bool gotoGame(SceneContext& context, GameSceneParams params, const LevelRecord& record,
              SceneTransition transition);

}  // namespace zubbly
