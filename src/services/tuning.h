// Numbers that shape the game as a whole: surprise crates, near misses and scene changes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/millis.h"
#include "save/records.h"

namespace zubbly {

// The developer's switch; off in the game that ships.
inline constexpr bool debugEnabled = false;

// How long every slide and cross-fade between scenes takes.
inline constexpr Millis storyboardTransDelay = 400;
// The scale of popups, panels and banners on a tablet.
inline constexpr float useTabletScale = 0.86f;

// A failed level counts as nearly won when no more than this is missing.
inline constexpr double nearlyWonPercent = 0.1;  // a share of the score or of the targets
inline constexpr int nearlyWonDropAliens = 1;
inline constexpr int nearlyWonPuddleIce = 2;

// The percent chance that an eaten crate is a surprise crate, on a level never won.
inline constexpr int crateDropChance = 8;

// One thing that a surprise crate can hold.
struct CrateItem {
  int percent = 0;
  bool bomb = false;
  std::optional<Powerup> powerup;
  int coins = 0;
  int orbs = 0;
  std::string_view image;
  float w = 0;
  float h = 0;
};

// clang-format off
inline constexpr auto crateItemChance = std::to_array<CrateItem>({
    // %  bomb   powerup           coins  orbs  image
    {54, true},
    {5,  false, Powerup::DoublePoints, 0,  0, "images/gameUI/crateItems/1points.png", 110, 65},
    {5,  false, Powerup::Megamind,     0,  0, "images/gameUI/crateItems/1mega.png",   120, 55},
    {7,  false, {},                    0,  1, "images/gameUI/crateItems/1orb.png",    100, 65},
    {7,  false, Powerup::Teleport,     0,  0, "images/gameUI/crateItems/1tele.png",   120, 55},
    {5,  false, {},                    0,  2, "images/gameUI/crateItems/2orbs.png",   100, 65},
    {5,  false, {},                    0,  3, "images/gameUI/crateItems/3orbs.png",   100, 65},
    {4,  false, {},                    20, 0, "images/gameUI/crateItems/20coins.png", 120, 60},
    {4,  false, {},                    40, 0, "images/gameUI/crateItems/40coins.png", 120, 60},
    {4,  false, {},                    60, 0, "images/gameUI/crateItems/60coins.png", 120, 65},
});
// clang-format on

}  // namespace zubbly
