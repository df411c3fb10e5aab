// The device's in-app store, which sells consumable products for real money.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zubbly {

enum class StoreFront { AppStore, GoogleBilling };

enum class TransactionState { Purchased, Restored, Cancelled, Failed, Revoked, Refunded, Deferred };

struct Transaction {
  std::string id;
  std::string productIdentifier;
  TransactionState state = TransactionState::Purchased;
  std::string receipt;
};

struct StoreProduct {
  std::string productIdentifier;
  std::optional<std::string> localizedPrice;
};

// Every answer arrives in a later frame.
class Store {
 public:
  using TransactionHandler = std::function<void(const Transaction&)>;
  using ProductsHandler = std::function<void(const std::vector<StoreProduct>&)>;

  virtual ~Store() = default;

  // The handler also gets every paid transaction that an earlier run left unfinished.
  virtual void init(StoreFront front, TransactionHandler onTransaction) = 0;
  // False where purchasing is switched off on the device.
  virtual bool canLoadProducts() const = 0;
  virtual void loadProducts(const std::vector<std::string>& productIds, ProductsHandler onList) = 0;
  virtual void purchase(const std::string& productId) = 0;
  virtual void finishTransaction(const Transaction& transaction) = 0;
  // Google billing sells a product again only after it has been consumed.
  virtual void consumePurchase(const std::string& productId,
                               std::function<void(bool consumed)> onAnswer) = 0;
};

}  // namespace zubbly
