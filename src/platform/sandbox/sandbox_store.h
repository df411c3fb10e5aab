// A store that charges nothing. Like a real one, it keeps a purchase until the game finishes it.
#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "platform/sandbox/connection.h"
#include "platform/store.h"

namespace zubbly {

class SandboxStore final : public Store {
 public:
  SandboxStore(Engine& engine, const std::string& packageId);

  void init(StoreFront front, TransactionHandler onTransaction) override;
  bool canLoadProducts() const override { return purchasingAllowed; }
  void loadProducts(const std::vector<std::string>& productIds, ProductsHandler onList) override;
  void purchase(const std::string& productId) override;
  void finishTransaction(const Transaction& transaction) override;
  void consumePurchase(const std::string& productId, std::function<void(bool)> onAnswer) override;

  // Tells the game of a transaction that it did not ask for, such as a refund.
  void report(const std::string& productId, TransactionState state);

  struct Listing {
    std::string title;
    std::optional<std::string> localizedPrice;
  };

  std::map<std::string, Listing> listings;  // by product identifier
  bool purchasingAllowed = true;
  Connection connection;

 private:
  void deliver(const Transaction& transaction);
  void saveUnfinished();

  Engine& engine_;
  std::filesystem::path file_;
  StoreFront front_ = StoreFront::AppStore;
  TransactionHandler onTransaction_;
  std::map<std::string, std::string> unfinished_;  // transaction id -> product
  std::set<std::string> unconsumed_;
  int transactionCount_ = 0;
  Scope scope_;
};

}  // namespace zubbly
