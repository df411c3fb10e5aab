/*
 * Puts banners over the board. Each is added to the board's attemptBanners and handed to
 * showOverBoard together with the overlay state and the flag for its kind, powerupBannerShowing or
 * introBannerShowing. A power-up banner shows just a picture, while the mission banner gets a
 * panel with icon, title and text.
 */
#include "scenes/game/banners.h"

#include "board/board.h"
#include "board/board_banner.h"
#include "engine/image.h"
#include "engine/text.h"
#include "services/services.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

struct BannerPicture {
  std::string_view image;
  Size size;
  // Used where an entry gives no hold: noMoves.png stays for 600, the other three for 800.
  Millis hold = 800;
};

// In the order of BannerKind.
constexpr auto bannerPictures = std::to_array<BannerPicture>({
    {"images/gameUI/noMoves.png", {200, 170}, 600},
    {"images/gameUI/powerups/mega.png", {220, 70}},
    {"images/gameUI/powerups/points.png", {230, 122}},
    {"images/gameUI/powerups/teleport.png", {215, 70}},
});
constexpr Millis pictureSlideTime = 500;

Banner& addBanner(Board& board, Services& services) {
  return board.attemptBanners().add<Banner>(services.audio, services.panelScale());
}

}  // namespace

void addMission(Group& panel, const Mission& mission) {
  panel.addAt<Image>(mission.iconPosition, "images/gameUI/missions/" + mission.icon.image + ".png",
                     mission.icon.size);
  panel.addAt<BitmapText>({0, mission.titleY}, fonts::title, "Mission", 38);
  panel.addAt<BitmapText>({0, mission.textY}, fonts::body, mission.text, mission.textSize,
                          TextLayout{.lineSpacing = 0.92f, .fitWidth = 256});
}

void showPowerupBanner(Board& board, Services& services, BannerKind kind, Action onDone) {
  // NoMoves is 0 and so takes the first entry; at() throws std::out_of_range for a kind without
  // one.
  const BannerPicture& picture = bannerPictures.at(static_cast<std::size_t>(kind));
  Banner& banner = addBanner(board, services);
  banner.content().add<Image>(picture.image, picture.size);
  OverlayState& overlay = board.state().overlay;
  showOverBoard(banner, {.slide = pictureSlideTime, .hold = picture.hold},
                {.onGone = std::move(onDone)}, overlay, overlay.powerupBannerShowing);
}

Banner& showMissionBanner(Board& board, Services& services, const Mission& mission, Millis delay,
                          BannerCues cues) {
  Banner& banner = addBanner(board, services);
  banner.addPanelBack();
  banner.restAtCentre();
  addMission(banner.content(), mission);
  OverlayState& overlay = board.state().overlay;
  // The callbacks are moved into this call, so cues must not be read after it.
  showOverBoard(banner, {.delay = delay, .hold = mission.hold, .dismissable = true},
                std::move(cues), overlay, overlay.introBannerShowing);
  return banner;
}

}  // namespace zubbly
