// The game's side of the in-app store: the catalogue's prices, buying, and closing transactions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scope.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "services/coin_packs.h"

namespace zubbly {

class SystemUi;

struct PurchaseResult {
  bool error = false;
  std::string product;
  bool success = false;
  TransactionState state = TransactionState::Failed;
  std::string receipt;
};

class Purchases {
 public:
  using Receiver = std::function<void(const PurchaseResult&)>;

  Purchases(Engine& engine, Store& store, SystemUi& systemUi, const Settings& settings,
            PlatformName platform);

  const std::vector<CoinPack>& coinIaps() const { return coinIaps_; }
  std::vector<std::string> iapProducts() const;

  // The store may at once deliver what an earlier run paid for, so even this first receiver must
  // credit what it is given.
  void initStore(Receiver receiver);
  void setCallback(Receiver receiver) { receiver_ = std::move(receiver); }
  // The outcome reaches the receiver later.
  void buyProduct(const std::string& productId);

 private:
  void takePrices(const std::vector<StoreProduct>& products);
  void onTransaction(const Transaction& transaction);
  void report(const PurchaseResult& result);

  Engine& engine_;
  Store& store_;
  SystemUi& systemUi_;
  StoreFront front_;
  std::vector<CoinPack> coinIaps_;
  Receiver receiver_;
  Scope scope_;
};

}  // namespace zubbly
