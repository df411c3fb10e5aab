/*
 * Decorates a world's map according to the highest level reached: cleaned spots get their clean
 * pictures, the others keep their dirty ones and their animations. The constructor places
 * everything once, and from then on timers and tweens on the group's scope keep it moving. Loops
 * such as the lift and the windmill restart themselves from their own end callback.
 */
#include "scenes/level_select/map_scenery.h"

#include "engine/engine.h"
#include "engine/timeline.h"

namespace zubbly {
namespace {

constexpr Size bladeSize{106, 106};
constexpr Millis windmillTurn = 7500;
constexpr float liftDrop = 56;
constexpr DelayRange fishReplay{4000, 10000};
constexpr DelayRange otherReplay{2000, 5000};

}  // namespace

MapScenery::MapScenery(Engine& engine, const WorldLayout& layout, int levelReached)
    : Group(engine) {
  for (const SwapFeature& swap : layout.swapFeatures) {
    // The level itself counts: a spot cleaned by level 10 is clean once levelReached is 10.
    const bool clean = swap.levelClean <= levelReached;
    place(clean ? swap.imageClean : swap.imageDirty);
    if (clean && swap.cleanSprite) place(*swap.cleanSprite);
  }
  for (const CustomFeature& custom : layout.customFeatures) {
    if (custom.animID == "windmill") addWindmill(custom.position);
  }
  for (const WorldFeature& feature : layout.features) {
    if (feature.cleaned(levelReached)) {
      for (const SceneryPicture& picture : feature.rainbow) place(picture);
    } else {
      animate(place(feature.picture), feature.animID);
    }
  }
}

Shape& MapScenery::place(const SceneryPicture& picture) {
  Shape* shape = nullptr;
  // Sequences win over a sheet, and a sheet over a plain image file.
  if (picture.sequences) {
    auto& sprite = add<Sprite>(picture.sequences, picture.spriteName);
    sprite.play();
    shape = &sprite;
  } else if (picture.sheet) {
    shape = &add<FrameImage>(picture.sheet, picture.frame);
  } else {
    shape = &add<Image>(picture.image, picture.imageSize);
  }
  shape->moveTo(picture.position);
  shape->xScale = picture.xScale;
  return *shape;
}

void MapScenery::animate(Shape& decoration, Behaviour behaviour) {
  if (behaviour == Behaviour::None) return;
  if (behaviour == Behaviour::Lift) return liftDown(decoration);

  // The remaining behaviours replay a sprite, so their picture must have sequences; for any other
  // shape the cast throws std::bad_cast.
  auto& sprite = dynamic_cast<Sprite&>(decoration);
  if (behaviour != Behaviour::Egg) hideWhenEnded(sprite);
  replayNowAndThen(sprite, behaviour == Behaviour::Fish ? fishReplay : otherReplay);
}

void MapScenery::replayNowAndThen(Sprite& sprite, DelayRange range) {
  // The delay is drawn once for each sprite, which then repeats at that fixed interval.
  scope().every(engine().cosmeticRandom().delay(range), [&sprite] {
    sprite.isVisible = true;
    sprite.play();
  });
}

void MapScenery::hideWhenEnded(Sprite& sprite) {
  // Undoes the play() from place(), so the sprite stays out of sight until its first replay.
  sprite.pause();
  sprite.isVisible = false;
  sprite.onEnded = [&sprite] { sprite.isVisible = false; };
}

// Takes turns with liftUp(). Both move by the same liftDrop from where the lift is, so it does not
// drift over the rounds.
void MapScenery::liftDown(Shape& lift) {
  timeline(scope())
      .wait(2000)
      .tween(lift, {.y = lift.y + liftDrop}, 400, ease::inOutBack)
      .call([this, &lift] { liftUp(lift); });
}

void MapScenery::liftUp(Shape& lift) {
  timeline(scope())
      .wait(4000)
      .tween(lift, {.y = lift.y - liftDrop}, 1000, ease::inOutBack)
      .call([this, &lift] { liftDown(lift); });
}

void MapScenery::addWindmill(Vec2 hub) {
  spinWindmill(addAt<Image>(hub + Vec2{1, -1}, "images/worlds/world1/bladeB.png", bladeSize));
  spinWindmill(addAt<Image>(hub, "images/worlds/world1/bladeT.png", bladeSize));
}

void MapScenery::spinWindmill(Image& blades) {
  // Back to 0 before each turn; from 360 the tween would have no way to go.
  blades.rotation = 0;
  scope().tween(blades, {.rotation = 360}, windmillTurn, ease::linear,
                [this, &blades] { spinWindmill(blades); });
}

}  // namespace zubbly
