/*
 * Fills the friends strips: one function lays out a ranked friend in a slot, the other a login
 * button that plays a sound and passes control to the caller's action.
 */
#include "ui/friends_strip.h"

#include <fmt/core.h>

#include "engine/text.h"
#include "engine/utf8.h"
#include "services/services.h"
#include "ui/button.h"
#include "ui/fonts.h"
#include "ui/friend_picture.h"

namespace zubbly {

void addFriendScore(Group& slot, Services& services, const FriendScoreRow& row, int rank,
                    int nameLength) {
  slot.add<FriendPicture>(services.pictures, row, friendPictureSide);
  if (rank <= rankBadgeCount) {
    // Rank 1 takes friendRank_0001.png, and ranks past 4 get no badge. Added after the picture, so
    // that it lies on top.
    slot.addAt<Image>({-friendPictureSide / 2, -friendPictureSide / 2 + 4},
                      fmt::format("images/facebook/friendRank_000{}.png", rank), Size{19, 15});
  }
  std::string name = firstBytes(row.name, nameLength);
  // The dots mark a shortened or empty name: with a nameLength of 8, "Alexander" becomes
  // "Alexande...".
  if (name.empty() || name != row.name) name += "...";
  slot.addAt<SystemText>({0, 24}, bubbleBold, name, 11, Colour::white(),
                         TextLayout{.fitWidth = 72});
  slot.addAt<BitmapText>({0, 36}, fonts::label, std::to_string(row.score), 14);
}

void addLoginPrompt(Group& parent, Vec2 centre, Services& services, Action onLogin) {
  parent.addAt<BitmapText>(centre - Vec2{0, 18}, fonts::label, challengeText, 18);
  auto& button = parent.addAt<Button>(centre + Vec2{0, 12}, Release::Anywhere, PressLook::Shrink);
  button.id = "fb";
  const auto& face = button.add<Image>("images/facebook/btn_login_facebook.png", Size{118, 40});
  button.addAt<Image>({face.width / 2, 0}, "images/facebook/present.png", Size{32, 32});
  // The services are held by reference and must outlive the button.
  button.onRelease = [&services, onLogin = std::move(onLogin)] {
    services.audio.playSound("btnOpen");
    onLogin();
  };
}

}  // namespace zubbly
