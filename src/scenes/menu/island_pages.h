// What lies on each page of the carousel: islands, their clouds and star pads, boats and the logo.
#pragma once

#include <functional>

#include "engine/group.h"
#include "engine/sprite.h"

namespace zubbly {

class WorldList;
struct IslandSpot;

class IslandPages {
 public:
  // Is given each island that takes a tap.
  using IslandWiring = std::function<void(DisplayObject& island, int world)>;

  // `sheet` is the menu's atlas.
  IslandPages(const WorldList& worlds, SheetRef sheet, IslandWiring wireIsland);

  void fill(Group& contents, int page) const;

 private:
  void addIsland(Group& contents, const IslandSpot& spot) const;

  const WorldList& worlds_;
  SheetRef sheet_;
  SequencesRef boat_;
  IslandWiring wireIsland_;
};

}  // namespace zubbly
