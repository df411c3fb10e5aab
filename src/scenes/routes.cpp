#include "scenes/routes.h"

#include "engine/engine.h"

namespace zubbly {
namespace {

template <typename NextScene, typename... Params>
bool go(SceneContext& context, const char* name, SceneTransition transition, Params... params) {
  const auto create = [=](Group& parent) -> Scene& { return parent.add<NextScene>(params...); };
  return context.engine.scenes().gotoScene(name, create, transition);
}

}  // namespace

bool gotoSplash(SceneContext& context, SceneTransition transition) {
  return go<Scene>(context, "scenes.splash", transition);
}

bool gotoMenu(SceneContext& context, SceneTransition transition) {
  return go<Scene>(context, "scenes.menu", transition);
}

bool gotoLevelSelect(SceneContext& context, WorldMapParams, SceneTransition transition) {
  return go<Scene>(context, "scenes.levelSelect", transition);
}

bool gotoGame(SceneContext& context, GameSceneParams, SceneTransition transition) {
  return go<Scene>(context, "scenes.game", transition);
}

}  // namespace zubbly
