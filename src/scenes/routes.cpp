/*
 * Leads into each scene through the engine's scene manager. The goto functions give go() a scene
 * type, a name and the constructor's arguments, and pass on its answer. A game also needs a level
 * record, and without a playable one no change of scene is asked for.
 */
#include "scenes/routes.h"

#include "board/rules/board_build.h"
#include "catalogue/level_loader.h"
#include "engine/engine.h"
#include "scenes/game/game_scene.h"
#include "scenes/level_select/level_select_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/splash/splash_scene.h"
#include "services/services.h"

namespace zubbly {
namespace {

template <typename NextScene, typename... Params>
bool go(SceneContext& context, const char* name, SceneTransition transition, Params... params) {
  // The closure holds copies of the arguments, so it does not depend on the caller's variables.
  // Callers wrap the context in std::ref so that the scene gets the shared one and not a copy.
  const auto create = [=](Group& parent) -> Scene& { return parent.add<NextScene>(params...); };
  return context.engine.scenes().gotoScene(name, create, transition);
}

}  // namespace

std::optional<LevelRecord> loadPlayableLevel(SceneContext& context, int world, int level) {
  Engine& engine = context.engine;
  try {
    LevelRecord record = loadLevelRecord(engine.host().folders.resources, world, level,
                                         engine.screen().width, engine.screen().height);
    // Inside the try, so that a LevelError from this check also ends in the alert.
    checkFirstSettle(record);
    return record;
  } catch (const LevelError& error) {
    engine.host().console.print(error.what());
    engine.alerts().show({"This level cannot be played", error.what()});
    return std::nullopt;
  }
}

bool gotoSplash(SceneContext& context, SceneTransition transition) {
  return go<SplashScene>(context, "scenes.splash", transition, std::ref(context));
}

bool gotoMenu(SceneContext& context, SceneTransition transition) {
  return go<MenuScene>(context, "scenes.menu", transition, std::ref(context));
}

bool gotoLevelSelect(SceneContext& context, WorldMapParams params, SceneTransition transition) {
  return go<LevelSelectScene>(context, "scenes.levelSelect", transition, std::ref(context), params);
}

bool gotoGame(SceneContext& context, GameSceneParams params, SceneTransition transition) {
  // Player::currentWorld must be set before this call.
  const auto record =
      loadPlayableLevel(context, context.services.player.currentWorld, params.level);
  return record && gotoGame(context, params, *record, transition);
}

bool gotoGame(SceneContext& context, GameSceneParams params, const LevelRecord& record,
              SceneTransition transition) {
  // The record is passed by value, so the caller's own may go away afterwards.
  return go<GameScene>(context, "scenes.game", transition, std::ref(context), params, record);
}

}  // namespace zubbly
