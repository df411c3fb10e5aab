/*
 * Checks how the engine treats pictures that are still loading or no longer needed: when a scene
 * change may start, and how long a texture lives.
 */
#include "engine/engine_test.h"

namespace zubbly {
namespace {

struct SlowGraphics : BlindGraphics {
  bool isLoading() const override { return loading; }
  bool loading = true;
};

class Loading : public EngineTest {};

TEST_F(Loading, ASceneChangeWaitsForItsPicturesButNeverStopsOnTheWay) {
  SlowGraphics graphics;
  const Host& usual = engine.host();
  // A second engine, since the fixture's own has graphics that are not held up.
  Engine slow({usual.device, usual.folders, usual.console, clock, graphics, journal}, {});
  const auto run = [&](int steps) {
    while (steps-- > 0) slow.step();
  };
  slow.scenes().gotoScene("next", [](Group& parent) -> Scene& { return parent.add<Scene>(); },
                          {SceneEffect::SlideLeft, 400});
  run(60);
  // One screen width to the right: the slide has not begun.
  EXPECT_EQ(slow.scenes().current()->parent()->x, 320);

  graphics.loading = false;
  run(1);
  graphics.loading = true;
  // With the step before, 24 steps cover the 400 ms, although loading is true again.
  run(23);
  EXPECT_FALSE(slow.scenes().changing());
}

TEST_F(Loading, AReleasedPictureIsSharedUntilItsLastHolderLetsGo) {
  Resources& resources = engine.resources();
  // Weak, so that the test itself does not keep the texture alive.
  const std::weak_ptr<Texture> picture = resources.texture("images/icon.png");
  auto onScreen = picture.lock();
  ASSERT_TRUE(onScreen);
  resources.releaseUnused();
  EXPECT_EQ(resources.texture("images/icon.png"), onScreen);

  // The lookup above made the resources hold the texture again, so it is released once more.
  resources.releaseUnused();
  onScreen.reset();
  EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace zubbly
