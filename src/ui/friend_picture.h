// A player's picture, which appears once it has been downloaded.
#pragma once

#include "engine/group.h"

namespace zubbly {

class PictureDownloads;
struct FriendScoreRow;

// Empty until then, and for good if the row has no picture or the download fails. It keeps its
// place among its siblings: add a placeholder before it and a badge after it.
class FriendPicture : public Group {
 public:
  FriendPicture(Engine& engine, PictureDownloads& downloads, const FriendScoreRow& row, float side,
                Millis fadeIn = 0);
};

}  // namespace zubbly
