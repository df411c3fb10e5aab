// The five packs of coins that real money buys.
#pragma once

#include <string>
#include <vector>

namespace zubbly {

// Analytics event names. The settings hold an attribution token under each.
struct PackEvents {
  std::string start;
  std::string success;
  std::string fail;
};

struct CoinPack {
  int coins = 0;
  std::string title;
  double price = 0;            // the revenue reported, whatever currency the store shows
  std::string localizedPrice;  // a default, until the store's own text arrives
  std::string productIdentifier;
  int frame = 0;  // of the coin store's atlas
  bool mostPopular = false;
  bool bestDeal = false;
  PackEvents analytics;
};

std::vector<CoinPack> makeCoinPacks(const std::string& packageId);

}  // namespace zubbly
