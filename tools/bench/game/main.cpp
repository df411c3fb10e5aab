// Puts the real game, in its own window and loop, through what the benchmark measures. Given any
// argument, it stops at its first picture.
#include <SDL.h>

#include "app/windowed/windowed_game.h"
#include "endless_level.h"
#include "gauges.h"
#include "platform/sandbox/scratch_folder.h"
#include "scenes/game/game_scene.h"
#include "scenes/routes.h"

namespace zubbly {
namespace {

// Long enough for the hero to fidget twice.
constexpr Millis untouchedTime = 20'000;
constexpr Millis minimisedTime = 5000;
// Within the two passes of the menu's hand, which begin as the menu has come in.
constexpr Millis menuHandTime = 5000;
constexpr Millis screenTime = 10'000;
// For the level's banner to come to rest, and after a tap to go and let the tutorial's hand begin.
constexpr Millis bannerTime = 3000;
constexpr const char* menuHandFlag = "handTutorial";
constexpr Millis lookRoundTime = 200;
constexpr int sceneChanges = 200;
// They clear up after the scene that has gone, and so belong to the change.
constexpr int framesAfterChange = 3;
constexpr int changesPerVisit = 4;
constexpr std::array worlds{1, 2, 3, 4, 5, 6, 8};  // the seventh has no levels
constexpr int levelsVisited = 15;

class Probe {
 public:
  void measureStart() {
    while (!turn() || !engine_.scenes().current()) continue;
    report("firstPictureAt", wallMs());
  }

  // The scene jumps by a pixel at each step as well, so that no part of the picture can be kept
  // from the frame before.
  void measureMotion() {
    enterEndlessLevel();
    FrameCosts costs;
    while (!costs.enough()) {
      if (scene().isReady()) drawAnyPath(scene().board(), engine_.input());
      scene().y = static_cast<float>(std::lround(engine_.now() * framesPerSecond / 1000.0) % 2);
      handleEvents();
      const Stopwatch watch;
      if (loop_.advance()) costs.add(watch);
    }
    costs.reportMedians();
  }

  void measureRest() {
    while (!scene().isReady()) turn();
    report("untouched", percentOfACoreOver(untouchedTime));
    sendToWindow(SDL_WINDOWEVENT_MINIMIZED);
    report("minimised", percentOfACoreOver(minimisedTime));
    sendToWindow(SDL_WINDOWEVENT_RESTORED);
  }

  // Each as a new player leaves it alone.
  void measureScreens() {
    SceneContext& context = game_.context;
    game_.services.enterWorld(1);
    game_.services.files.saveTextFile(menuHandFlag, false);
    changeScene([&] { gotoMenu(context, slideBack); });
    report("menuWithHand", percentOfACoreOver(menuHandTime));
    changeScene([&] { gotoLevelSelect(context, {.world = 1}, slideDeeper); });
    report("map", percentOfACoreOver(screenTime));
    changeScene([&] { gotoMenu(context, slideBack); });
    report("menu", percentOfACoreOver(screenTime));
    changeScene([&] { gotoGame(context, {.level = 1}, slideDeeper); });
    percentOfACoreOver(bannerTime);
    engine_.input().press(engine_.screen().centre());
    engine_.input().release(engine_.screen().centre());
    percentOfACoreOver(bannerTime);
    report("tutorial", percentOfACoreOver(screenTime));
  }

  // The first round of the worlds fills what is filled only once; growth is counted from there.
  void measureSceneChanges() {
    for (const int world : worlds) visit(world);
    enterEndlessLevel();
    const double before = residentMiB();
    for (int i = 0; i < sceneChanges / changesPerVisit; ++i) visit(worlds[i % worlds.size()]);
    enterEndlessLevel();
    report("growth", residentMiB() - before);
    report("memory", mostMemory_);
    report("longestFrame", longestFrame_);
  }

 private:
  void handleEvents() {
    loop_.handleEvents();
    if (!loop_.isRunning()) throw std::runtime_error("the window was closed");
  }

  bool turn() {
    handleEvents();
    return loop_.advance();
  }

  double percentOfACoreOver(Millis time) {
    const Stopwatch watch;
    while (watch.wall() < time) turn();
    return watch.percentOfACore();
  }

  // As the window manager would.
  static void sendToWindow(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
  }

  // What the request itself costs counts towards the first frame, as a button's would.
  void changeScene(const Action& request) {
    while (engine_.scenes().changing()) turn();
    engine_.overlayLayer().removeChildren();  // the prompt to rate the game comes up on the way
    game_.services.hearts.addHeart();
    const Stopwatch asking;
    request();
    double carried = asking.wall();
    if (!engine_.scenes().changing()) throw std::runtime_error("a scene change was refused");
    for (int tail = 0; tail < framesAfterChange;) {
      handleEvents();
      const Millis before = engine_.now();
      const Stopwatch frame;
      loop_.advance();
      longestFrame_ = std::max(longestFrame_, std::exchange(carried, 0) + frame.wall());
      if (!engine_.scenes().changing() && engine_.now() > before) ++tail;
    }
  }

  void visit(int world) {
    SceneContext& context = game_.context;
    game_.services.enterWorld(world);
    changeScene([&] { gotoMenu(context, slideBack); });
    changeScene([&] { gotoLevelSelect(context, {.world = world}, slideDeeper); });
    changeScene([&] { gotoGame(context, {.level = 1 + visits_++ % levelsVisited}, slideDeeper); });
    measureMemory();
    changeScene([&] { gotoLevelSelect(context, {world, /*showLevelInfo=*/true}, slideBack); });
  }

  void enterEndlessLevel() {
    game_.services.enterWorld(1);
    const auto create = [this](Group& parent) -> Scene& {
      return parent.add<GameScene>(game_.context, GameSceneParams{},
                                   endlessLevel(engine_.screen(), rowsOnScreen));
    };
    changeScene([&] { engine_.scenes().gotoScene("scenes.game", create, slideDeeper); });
    while (!scene().isReady()) turn();
    measureMemory();
  }

  void measureMemory() {
    for (const Stopwatch watch; watch.wall() < lookRoundTime;) turn();
    mostMemory_ = std::max(mostMemory_, residentMiB());
  }

  GameScene& scene() { return *currentGameScene(engine_); }

  ScratchFolder documents_;
  WindowedGame windowed_{{.simulator = true}, documents_.path(), /*seed=*/1};
  Game& game_ = windowed_.game();
  Engine& engine_ = game_.engine;
  MainLoop& loop_ = windowed_.loop();
  int visits_ = 0;
  double mostMemory_ = 0;
  double longestFrame_ = 0;
};

}  // namespace
}  // namespace zubbly

int main(int argc, char**) {
  zubbly::Probe probe;
  probe.measureStart();
  if (argc > 1) return 0;
  probe.measureMotion();
  probe.measureRest();
  probe.measureScreens();
  probe.measureSceneChanges();
}
