// The scrolling picture of one world, with a node for each level and the hero on the next.
#pragma once

#include <functional>

#include "catalogue/world_layout.h"
#include "scenes/level_select/map_character.h"
#include "scenes/level_select/map_progress.h"
#include "scenes/level_select/map_scroller.h"

namespace zubbly {

class Services;

class WorldMap : public Group {
 public:
  WorldMap(Engine& engine, Services& services, int world, const WorldLayout& layout,
           const MapProgress& progress);

  std::function<bool()> acceptsNodes;
  std::function<void(int level)> onNodeTouch;

  MapCharacter& character() const { return *character_; }
  int characterNode() const { return characterNode_; }
  // Ends the glide and the timers of the scenery and the hero, for a map that is leaving.
  void stop();

 private:
  void addNode(const LevelNode& node, NodeState state, const SheetRef& sheet);
  void addFriendMarker(Vec2 node, const FriendScoreRow& player);
  void addTiles(const std::vector<WorldTile>& tiles);

  Services& services_;
  int world_;
  Group& ground_;  // its origin is that of the layout
  Group& tileLayer_ = ground_.add<Group>();
  Group& featureLayer_ = ground_.add<Group>();
  MapScroller scroller_;
  int characterNode_;
  Group& scenery_;
  Handle<MapCharacter> character_;
};

}  // namespace zubbly
