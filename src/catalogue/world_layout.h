// The map of one world: its tiles, its scenery and its level nodes.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/sprite.h"

namespace zubbly {

class Resources;

// Every position is measured from the middle of the map's bottom edge, so y is negative.

struct WorldTile {
  std::string image;  // in the world's folder
  Size size;
};

// One picture of the scenery: a sprite if it has sequences, else a frame, else an image file.
struct SceneryPicture {
  SequencesRef sequences;
  std::string spriteName;
  SheetRef sheet;
  int frame = 0;
  std::string image;
  Size imageSize;
  Vec2 position;
  float xScale = 1;
};

enum class Behaviour { None, Fish, Egg, Shine, Lift };

// Shown until the level `levelClean` has been won; 0 is never cleaned.
struct WorldFeature {
  SceneryPicture picture;
  int levelClean = 0;
  Behaviour animID = Behaviour::None;
  std::vector<SceneryPicture> rainbow;  // what stands in its place afterwards

  bool cleaned(int levelReached) const { return levelClean > 0 && levelClean <= levelReached; }
};

// Dirty until the level `levelClean` has been won; 0 is clean from the start.
struct SwapFeature {
  SceneryPicture imageDirty;
  SceneryPicture imageClean;
  std::optional<SceneryPicture> cleanSprite;
  int levelClean = 0;
};

struct CustomFeature {
  std::string animID;
  Vec2 position;
};

struct LevelNode {
  int id = 0;
  Vec2 position;
};

struct WorldLayout {
  std::vector<WorldTile> tiles;  // from the bottom up
  std::vector<WorldFeature> features;
  std::vector<SwapFeature> swapFeatures;
  std::vector<CustomFeature> customFeatures;
  std::vector<LevelNode> levels;

  float height() const;
};

// Reads "worlds/world<N>.json". Throws a ResourceError that names the file and what is wrong.
WorldLayout loadWorldLayout(Resources& resources, int world);
WorldLayout readWorldLayout(Resources& resources, const nlohmann::json& json);

// Zudo's own story goes on from world 1 to 3 to 5. Any other world leads only to itself.
constexpr int worldAfter(int world) {
  return world == 1 || world == 3 ? world + 2 : world;
}

}  // namespace zubbly
