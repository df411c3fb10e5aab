/*
 * Requests a friend's picture and adds it to the group when the file arrives; a row without an
 * image or a player id requests nothing.
 */
#include "ui/friend_picture.h"

#include "engine/image.h"
#include "services/picture_downloads.h"
#include "services/score_records.h"

namespace zubbly {

FriendPicture::FriendPicture(Engine& engine, PictureDownloads& downloads, const FriendScoreRow& row,
                             float side, Millis fadeIn)
    : Group(engine) {
  if (row.image.empty() || row.playerId.empty()) return;
  const auto show = [this, side, fadeIn](const std::filesystem::path& file) {
    auto& picture = add<Image>(ImageFile{file}, Size{side, side});
    if (fadeIn <= 0) return;
    picture.alpha = 0;
    scope().tween(picture, {.alpha = 1}, fadeIn);
  };
  // The callback uses this group, so it is guarded by the group's scope.
  downloads.download(row.image, row.playerId, scope().guard(show));
}

}  // namespace zubbly
