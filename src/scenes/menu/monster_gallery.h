// The fifteen monsters of the settings panel's gallery, and which of them the player has met.
#pragma once

#include <string_view>
#include <vector>

#include "scenes/menu/world_list.h"

namespace zubbly {

struct GalleryPicture {
  std::string_view frame;  // in the settings atlas
  bool met = false;
};

// In display order.
std::vector<GalleryPicture> monsterGallery(const AllScores& scores, const WorldList& worlds);

}  // namespace zubbly
