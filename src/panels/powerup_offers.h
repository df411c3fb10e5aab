// What power-ups cost, in the shop and on the level info panel.
#pragma once

#include <array>
#include <span>

#include "save/records.h"

namespace zubbly {

struct PowerupOffer {
  Powerup powerup;
  const char* image;  // a frame name of both atlases
  const char* title;
  int cost;
  int amount;
};

inline constexpr std::array<PowerupOffer, 4> powerupOffers{{
    {Powerup::ComboPower, "powerup_combo_power", "Combo\nPower", 30, 1},
    {Powerup::Megamind, "powerup_megamind", "Megamind", 40, 1},
    {Powerup::DoublePoints, "powerup_double_points", "Double\nPoints", 30, 1},
    {Powerup::Teleport, "powerup_teleport", "Teleport", 20, 1},
}};

// Nothing in the game uses Combo Power.
inline constexpr auto powerupsOnSale = std::span(powerupOffers).subspan<1>();

}  // namespace zubbly
