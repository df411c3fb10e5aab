// The decorations of a world's map, as far as the player has cleaned it.
#pragma once

#include "catalogue/world_layout.h"
#include "engine/group.h"
#include "engine/random.h"

namespace zubbly {

class MapScenery : public Group {
 public:
  MapScenery(Engine& engine, const WorldLayout& layout, int levelReached);

 private:
  Shape& place(const SceneryPicture& picture);
  void animate(Shape& decoration, Behaviour behaviour);
  void replayNowAndThen(Sprite& sprite, DelayRange range);
  void hideWhenEnded(Sprite& sprite);
  void liftDown(Shape& lift);
  void liftUp(Shape& lift);
  void addWindmill(Vec2 hub);
  void spinWindmill(Image& blades);
};

}  // namespace zubbly
