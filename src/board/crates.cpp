/*
 * Draws what a crate holds when it is opened and settles the result at once. A bomb can cost the
 * hero moves, while a gift goes into the player's stock of power-ups, coins or orbs. openCrate
 * rolls first for a surprise at all, then for the row of the table, and passes that row to explode
 * or give. What they have to show goes through floatAway, a note that rises, fades and removes
 * itself.
 */
#include "board/crates.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "board/board_banner.h"
#include "board/board_host.h"
#include "board/effects.h"
#include "board/scorekeeper.h"
#include "engine/engine.h"
#include "engine/timeline.h"
#include "services/services.h"
#include "services/tuning.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr float bombReach = 60;
constexpr float bombTextSize = 24;
constexpr Vec2 giftOffset{0, -14};
constexpr float noteRise = 32;
constexpr BannerTiming introTiming{.delay = 250, .slide = 700, .hold = 2500};
constexpr const char* introFlagFile = "crates";

}  // namespace

// Takes each row's percentage off the draw until nothing is left. With rows of 10 and 20, a draw
// of 10 falls to 0 on the first row, while 11 leaves 1 and falls to -19 on the second. A draw
// above the sum of the percentages gets no row.
const CrateItem* crateItemFor(int draw) {
  for (const CrateItem& item : crateItemChance) {
    draw -= item.percent;
    if (draw <= 0) return &item;
  }
  return nullptr;
}

// The saved score is read once, here, so a win during this attempt does not stop the surprises.
Crates::Crates(Play play, BoardHost& host, Scorekeeper& scorekeeper, Services& services,
               Group& bannerLayer)
    : play_(play),
      host_(host),
      scorekeeper_(scorekeeper),
      services_(services),
      bannerLayer_(bannerLayer),
      levelNeverWon_(services.database.loadSingleLevelScore(services.player.currentWorld,
                                                            services.player.currentLevel) == 0) {}

bool Crates::openCrate(Vec2 position) {
  if (!levelNeverWon_ || play_.state.turn.levelOver) return false;
  if (!roll(play_.random, crateDropChance)) return false;
  const CrateItem* item = crateItemFor(play_.random.between(1, 100));
  // Comes before the check for an empty draw, so the introduction may also appear over a crate
  // that turns out to hold nothing.
  introduceSurprises();
  if (!item) return false;
  if (item->bomb) {
    explode(position);
  } else {
    give(*item, position);
  }
  return item->bomb;
}

void Crates::explode(Vec2 position) {
  services_.achievements.iterateExplosion();
  // A player who already owes moves pays for every bomb, however far off.
  if (play_.state.movesLeft() < 0) scorekeeper_.useTurn();

  // The hero may still be on his way, so his sprite counts and not his cell.
  const Vec2 hero = play_.view.sprite(play_.state.board.heroCell()).position();
  // The reach is a square, not a circle: a bomb 60 units off on both axes still hits, one 61 units
  // off on a single axis does not.
  if (std::abs(hero.x - position.x) > bombReach || std::abs(hero.y - position.y) > bombReach) {
    return;
  }
  floatAway(addLostMunchText(play_.view, hero, bombTextSize));
  scorekeeper_.useTurn();
}

void Crates::give(const CrateItem& gift, Vec2 position) {
  // The first kind that matches wins, so a row with a power-up gives no coins or orbs as well.
  if (gift.powerup) {
    services_.powerups.addPower(*gift.powerup, 1);
    host_.showPowerupStock();
  } else if (gift.coins > 0) {
    services_.player.addCoins(gift.coins);
  } else {
    services_.player.addOrbs(gift.orbs);
  }
  floatAway(
      play_.view.noteLayer.addAt<Image>(position + giftOffset, gift.image, Size{gift.w, gift.h}));
}

void Crates::floatAway(Shape& note) {
  const float halfWidth = std::ceil(note.width / 2);
  const float onScreen = note.localToScreen().x;
  // Shifts the note sideways by just what it lacks to fit on the screen. One 50 wide with its
  // middle at 10 is clamped to 25 and so moves 15 to the right.
  note.x += std::clamp(onScreen, halfWidth, note.engine().screen().width - halfWidth) - onScreen;
  timeline(play_.scope)
      .wait(300)
      .tween(note, {.y = note.y - noteRise, .alpha = 0.01f}, 2000, ease::inOutQuad)
      .remove(note);
}

// Once for each installation. With another banner up it waits for a later surprise.
void Crates::introduceSurprises() {
  // Must come before the flag is saved, or a banner in the way would use up the only showing.
  if (play_.state.overlay.isBannerShowing()) return;
  if (services_.files.loadFromFile(introFlagFile).contains("shown")) return;
  services_.files.saveToFile({{"shown", true}}, introFlagFile);
  showCrateIntro();
}

void Crates::showCrateIntro() {
  auto& banner = bannerLayer_.add<Banner>(services_.audio, services_.panelScale());
  banner.addPanelBack();
  banner.content().addAt<BitmapText>({0, -45}, fonts::title, "Suprise Crate!", 38);
  banner.content().addAt<BitmapText>(
      {0, 18}, fonts::body, "Some crates will hold\ngifts, but beware as some\nwill explode!", 24);

  OverlayState& overlay = play_.state.overlay;
  showOverBoard(banner, introTiming, {}, overlay, overlay.introBannerShowing);
}

}  // namespace zubbly
