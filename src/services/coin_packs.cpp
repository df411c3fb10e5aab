/*
 * Builds the packs from a short table and derives their texts from the number of coins.
 */
#include "services/coin_packs.h"

#include <fmt/format.h>

namespace zubbly {

std::vector<CoinPack> makeCoinPacks(const std::string& packageId) {
  std::vector<CoinPack> packs{
      {.coins = 75, .price = 0.69, .frame = 8},
      {.coins = 650, .price = 4.99, .frame = 9},
      {.coins = 1500, .price = 10.49, .frame = 10, .mostPopular = true},
      {.coins = 4400, .price = 28.99, .frame = 11},
      {.coins = 8000, .price = 44.99, .frame = 12, .bestDeal = true},
  };
  for (CoinPack& pack : packs) {
    pack.title = std::to_string(pack.coins);
    pack.localizedPrice = fmt::format("£{:.2f}", pack.price);
    // The coin count is part of the identifier, so changing it also changes the product asked for.
    // The first pack gets ".coins_75" after the package id, and the event "payment_start_75".
    pack.productIdentifier = packageId + ".coins_" + pack.title;
    pack.analytics = {.start = "payment_start_" + pack.title,
                      .success = "payment_success_" + pack.title,
                      .fail = "payment_fail_" + pack.title};
  }
  return packs;
}

}  // namespace zubbly
