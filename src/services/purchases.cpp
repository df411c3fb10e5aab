/*
 * Carries purchases between the store and a single receiver. `initStore` sets the receiver before
 * it starts the store, so a transaction delivered during start-up already has somewhere to go;
 * prices arrive by a separate callback and are written into the coin packs. `buyProduct` only
 * starts a purchase. Its outcome comes back through `onTransaction`, which reports it, then
 * finishes it and, with Google Billing, consumes it.
 */
#include "services/purchases.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/engine.h"
#include "platform/system_ui.h"

namespace zubbly {
namespace {

// Money given back buys nothing, and a deferred purchase is reported again once it is decided.
std::optional<PurchaseResult> resultOf(const Transaction& transaction) {
  PurchaseResult result{.product = transaction.productIdentifier,
                        .state = transaction.state,
                        .receipt = transaction.receipt};
  switch (transaction.state) {
    case TransactionState::Purchased:
    case TransactionState::Restored: result.success = true; return result;
    // Both flags stay false, which is how the receiver tells a cancelled purchase from a failed
    // one.
    case TransactionState::Cancelled: return result;
    case TransactionState::Failed: result.error = true; return result;
    case TransactionState::Revoked:
    case TransactionState::Refunded:
    case TransactionState::Deferred: break;
  }
  return std::nullopt;
}

}  // namespace

// Android gets Google Billing and any other platform the App Store. `onTransaction` reads the same
// choice to decide whether to consume.
Purchases::Purchases(Engine& engine, Store& store, SystemUi& systemUi, const Settings& settings,
                     PlatformName platform)
    : engine_(engine),
      store_(store),
      systemUi_(systemUi),
      front_(platform == PlatformName::Android ? StoreFront::GoogleBilling : StoreFront::AppStore),
      coinIaps_(makeCoinPacks(settings.packageId)),
      scope_(engine) {}

std::vector<std::string> Purchases::iapProducts() const {
  std::vector<std::string> products;
  for (const CoinPack& pack : coinIaps_) products.push_back(pack.productIdentifier);
  return products;
}

void Purchases::initStore(Receiver receiver) {
  setCallback(std::move(receiver));
  store_.init(front_, scope_.guard(std::bind_front(&Purchases::onTransaction, this)));
  store_.loadProducts(iapProducts(), scope_.guard(std::bind_front(&Purchases::takePrices, this)));
}

void Purchases::buyProduct(const std::string& productId) {
  if (store_.canLoadProducts()) {
    // The indicator stays on after this method returns; `onTransaction` turns it off.
    engine_.alerts().setActivityIndicator(true);
    store_.purchase(productId);
    return;
  }
  engine_.alerts().show({.title = "Alert",
                         .message = "Your purchasing is currently disabled. To enable go to: "
                                    "General -> Restrictions -> In-App Purchases.",
                         .onChoice = scope_.guard([this](int) { systemUi_.setImmersive(); })});
}

void Purchases::takePrices(const std::vector<StoreProduct>& products) {
  for (const StoreProduct& product : products) {
    const auto pack =
        std::ranges::find(coinIaps_, product.productIdentifier, &CoinPack::productIdentifier);
    // A product that is not in the catalogue, or that comes without a price, leaves the packs as
    // they were.
    if (pack != coinIaps_.end() && product.localizedPrice) {
      pack->localizedPrice = *product.localizedPrice;
    }
  }
}

void Purchases::onTransaction(const Transaction& transaction) {
  engine_.alerts().setActivityIndicator(false);
  if (const auto result = resultOf(transaction)) report(*result);
  // Finishing comes after the report, so a run that ends in between leaves the transaction open to
  // be delivered again. States without a result are finished too.
  store_.finishTransaction(transaction);
  if (front_ != StoreFront::GoogleBilling) return;

  // Google Billing counts a product as owned until it is consumed, and an owned one cannot be
  // bought again.
  store_.consumePurchase(transaction.productIdentifier, scope_.guard([this](bool consumed) {
    engine_.host().console.print(consumed ? "Product consumed" : "Product not consumed - Error");
  }));
}

// A transaction left open would be delivered, and perhaps credited, again at every start.
void Purchases::report(const PurchaseResult& result) {
  try {
    receiver_(result);
  } catch (const std::exception& error) {
    engine_.host().console.print(error.what());
  }
}

}  // namespace zubbly
