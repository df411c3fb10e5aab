/*
 * Builds the page shown before a level and words the level's goal. Stars, goal, power-ups and play
 * button are each placed from the one above, while the strip of friends is placed from the bottom
 * edge. The power-up row alone is rebuilt later: a purchase that succeeds calls buildPowerupRow()
 * again so that the stock figures are fresh. The strip holds scores when there are any, else a
 * login prompt or an invitation, depending on the session token.
 */
#include "panels/info_panel.h"

#include <fmt/core.h>

#include "catalogue/level_record.h"
#include "engine/engine.h"
#include "engine/scroll_view.h"
#include "engine/text.h"
#include "services/services.h"
#include "ui/fonts.h"
#include "ui/friends_strip.h"

namespace zubbly {
namespace {

constexpr float shortScreenHeight = 500;
constexpr float headerY = 36;
constexpr float starSpacing = 80;
constexpr Millis shineDelay = 200;
// One offset for each power-up on sale. If that list grows, add an offset here too, or the new
// slot gets 0 and lands on the middle one.
constexpr std::array<float, powerupsOnSale.size()> slotOffsets{-92, 0, 88};

constexpr float stripOverhang = 20;
constexpr float stripMargin = 8;
constexpr float stripPadding = 20;
constexpr int friendsPerScreen = 4;
constexpr int nameLength = 10;

}  // namespace

std::string objectiveText(const LevelRecord& record) {
  switch (record.gameMode) {
    case GameMode::Points: return fmt::format("Points Target: {}", record.levelScores[0]);
    case GameMode::Rescue: return "Rescue the mini monsters!";
    case GameMode::IceAndPuddles: return "Ice and Puddles!";
    case GameMode::Targets: break;
  }
  // Only the Targets mode scans the cells. The first match in cell order decides, so a fat alien
  // stored before a boss slot gives "Fat Alien!".
  for (const CellCode code : record.level) {
    if (code == CellCode::BossSlot) return "Alien Boss!";
    if (tileTypeOf(code) == TileType::FatAlien) return "Fat Alien!";
  }
  return "Reach the target\namount of aliens!";
}

// The base knows only the StoreOptions part, so the level's own options have to be used up in this
// constructor.
InfoPanel::InfoPanel(Engine& engine, PanelContext& context, const InfoPanelOptions& options,
                     Action onLogin)
    : StorePanel(engine, context, options, "images.info.infoUi") {
  Group& page = content();
  addFullBack(24);
  const auto& header = page.addAt<FrameImage>({centreX(), headerY}, sheet_, "header_level");
  addCloseButton(headerY + 10);
  page.addAt<BitmapText>({centreX(), headerY + 10}, fonts::ribbon,
                         fmt::format("Level {}", options.level), 48);

  // The stars sit at 36 + 80 = 116 on a short screen and at 126 on others, and what follows down
  // to the play button moves with them.
  const float starsY = headerY + (engine.screen().height <= shortScreenHeight ? 80 : 90);
  addStars(starsY, options.stars);
  const auto& objective =
      page.addAt<BitmapText>({centreX(), starsY + 56}, fonts::speech, options.objective, 22,
                             TextLayout{.lineSpacing = 0.85f});
  // From stars at 116 the goal comes at 172, the box at 245 and, past half its height of 102, the
  // play button at 340.
  const auto& box = page.addAt<Image>({centreX(), objective.y + 73},
                                      "images/general/sunken_box_powerups.png", Size{284, 102});
  powerupRow_ = page.addAt<Group>(box.position() - Vec2{0, 20});
  buildPowerupRow();
  addButton(page, {centreX(), box.y + box.height / 2 + 44}, "btn_next", options.playFunction).id =
      "play";

  // The strip reaches 20 below the visible edge. With 480 visible and a header picture 76 high it
  // runs from 424 to 500.
  const Rect strip{0, visibleHeight() + stripOverhang - header.height, engine.screen().width,
                   header.height};
  page.addAt<FrameImage>(strip.centre(), sheet_, "header_level");
  if (options.fbPlayer.empty()) {
    // Half the overhang up is the middle of the part that shows: in that example 462 - 10 = 452,
    // halfway between 424 and 480.
    addSocialPrompt(strip.centre() - Vec2{0, stripOverhang / 2}, std::move(onLogin));
  } else {
    addFriendsStrip(strip, options.fbPlayer);
  }
}

void InfoPanel::addStars(float y, int earned) {
  const auto sequences =
      makeSequences(sheet_, {{.name = "star", .start = 13, .count = 10, .time = 600},
                             {.name = "starEmpty", .start = 24, .time = 600}});
  for (int star = 1; star <= maxStars; ++star) {
    // Star 2 is on the centre line, which puts star 1 80 to its left and star 3 80 to its right.
    const Vec2 place{centreX() + starSpacing * static_cast<float>(star - 2), y};
    auto& sprite = content().addAt<Sprite>(place, sequences, star <= earned ? "star" : "starEmpty");
    if (star <= earned) scope().after(shineDelay, [&sprite] { sprite.play(); });
  }
}

// Empties and refills the row, so it serves both the first build and the refresh after a purchase.
void InfoPanel::buildPowerupRow() {
  services_.powerups.getpowers();
  powerupRow_->removeChildren();
  for (std::size_t i = 0; i < powerupsOnSale.size(); ++i) {
    const PowerupOffer& offer = powerupsOnSale[i];
    auto& slot = powerupRow_->addAt<Group>({slotOffsets[i], 0});
    slot.addAt<FrameImage>({-8, 0}, sheet_, offer.image);
    const auto stock = std::to_string(services_.powerups.powerInventory(offer.powerup));
    slot.addAt<BitmapText>({18, 6}, fonts::price, stock, 22, TextLayout{.fitWidth = 26}).anchor.x =
        0;
    // `offer` belongs to a constant table, so the reference outlasts the loop. A purchase that
    // fails leaves the row as it is.
    auto& buy = addBuyButton(slot, {0, 44}, offer.cost, [this, &offer] {
      if (buyPowerup(offer)) buildPowerupRow();
    });
    buy.id = fmt::format("buy{}", static_cast<int>(offer.powerup));
  }
}

void InfoPanel::addFriendsStrip(const Rect& strip, const std::vector<FriendScoreRow>& rows) {
  auto& view = content().addAt<ScrollView>({strip.left, strip.top}, Size{strip.width, strip.height},
                                           stripPadding);
  const float slotWidth = (strip.width - 2 * stripMargin) / friendsPerScreen;
  int rank = 0;
  for (const FriendScoreRow& row : rows) {
    // On a strip 320 wide a slot is (320 - 16) / 4 = 76, so rank 1 is centred at 46 and rank 5 at
    // 350, past the right edge until scrolled. Ranks follow the order of the rows, so equal scores
    // still get different ones.
    const float x = stripMargin + (static_cast<float>(++rank) - 0.5f) * slotWidth;
    auto& slot = view.content().addAt<Group>({x, 24});
    slot.add<Image>("images/levelSelect/fbPlace.png", Size{friendPictureSide, friendPictureSide});
    addFriendScore(slot, services_, row, rank, nameLength);
  }
}

void InfoPanel::addSocialPrompt(Vec2 centre, Action onLogin) {
  // Without a session token the prompt offers the login. With one, the player is logged in but has
  // no scores to show, so the button invites friends and `onLogin` goes unused.
  if (!services_.playfab.sessionToken) {
    return addLoginPrompt(content(), centre, services_, std::move(onLogin));
  }
  auto& button = content().addAt<Button>(centre, Release::Anywhere, PressLook::Shrink);
  button.id = "invite";
  button.add<BitmapText>(fonts::label, fmt::format("{}\nTap here!", challengeText), 18);
  button.onRelease = [this] { services_.login.doFacebookInvite(); };
}

}  // namespace zubbly
