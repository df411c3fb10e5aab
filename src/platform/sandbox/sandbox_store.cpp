/*
 * Simulates an in-app store with a fixed price list and an alert in place of payment. A purchase
 * runs from purchase through report, which gives it an id and saves it if paid, to deliver, which
 * passes it to the game's handler over the connection. Paid transactions stay in the file until
 * finishTransaction removes them, and init delivers the remaining ones again. Under Google billing
 * a product is also blocked from the moment of its delivery until consumePurchase.
 */
#include "platform/sandbox/sandbox_store.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/json_file.h"
#include "platform/json_members.h"

namespace zubbly {
namespace {

constexpr std::pair<int, const char*> priceList[] = {
    {75, "£0.69"}, {650, "£4.99"}, {1500, "£10.49"}, {4400, "£28.99"}, {8000, "£44.99"}};

Transaction makeTransaction(const std::string& id, const std::string& productId,
                            TransactionState state) {
  return {.id = id, .productIdentifier = productId, .state = state, .receipt = "sandbox-" + id};
}

}  // namespace

SandboxStore::SandboxStore(Engine& engine, const std::string& packageId)
    : connection(engine),
      engine_(engine),
      file_(engine.host().folders.documents / "sandboxStore.json"),
      scope_(engine) {
  for (const auto& [coins, price] : priceList) {
    // With package id "a.b" the first entry becomes "a.b.coins_75", titled "75 coins".
    listings[fmt::format("{}.coins_{}", packageId, coins)] = {fmt::format("{} coins", coins),
                                                              price};
  }
  const auto saved = loadJsonFile(file_, JsonShape::Record, engine.host().console);
  for (const auto& [id, product] : member(saved, "unfinished").items()) {
    if (product.is_string()) unfinished_[id] = product;
  }
}

void SandboxStore::init(StoreFront front, TransactionHandler onTransaction) {
  front_ = front;
  onTransaction_ = std::move(onTransaction);
  // The front and the handler have to be set first, as deliver reads the one and its callback
  // calls the other. Each transaction keeps its saved id, so finishing it now removes the right
  // entry.
  for (const auto& [id, product] : unfinished_) {
    deliver(makeTransaction(id, product, TransactionState::Purchased));
  }
}

void SandboxStore::loadProducts(const std::vector<std::string>& productIds,
                                ProductsHandler onList) {
  connection.deliver([this, productIds, onList] {
    std::vector<StoreProduct> products;
    for (const std::string& id : productIds) {
      // Unknown identifiers are left out of the list. Listings and connection are both read at
      // delivery, so a change made in between counts; if the connection is failing then, onList is
      // not called.
      if (listings.contains(id)) products.push_back({id, listings[id].localizedPrice});
    }
    if (!connection.failing) onList(products);
  });
}

void SandboxStore::purchase(const std::string& productId) {
  const auto listing = listings.find(productId);
  // unconsumed_ gains entries only under Google billing, so on the other front a product can be
  // bought again at once.
  if (connection.failing || listing == listings.end() || unconsumed_.contains(productId)) {
    return report(productId, TransactionState::Failed);
  }
  const auto onChoice = [this, productId](int button) {
    report(productId, button == 1 ? TransactionState::Purchased : TransactionState::Cancelled);
  };
  const auto& [title, price] = listing->second;
  engine_.alerts().show(
      {.title = "Test Store",
       .message = fmt::format("Buy {} for {}?\n\nThis is a local stand-in.\nNo money is charged.",
                              title, price.value_or("free")),
       .buttons = {"Cancel", "Buy"},
       .onChoice = scope_.guard(onChoice)});
}

void SandboxStore::report(const std::string& productId, TransactionState state) {
  // The counter separates transactions made at the same clock reading, as in 5000-1 and 5000-2. It
  // restarts with each run, where the clock part tells the ids apart.
  const auto id = fmt::format("{}-{}", engine_.host().clock.now(), ++transactionCount_);
  if (state == TransactionState::Purchased) {
    unfinished_[id] = productId;
    // Saved before delivery, so that a purchase the game never got to handle is offered again by
    // the next init.
    saveUnfinished();
  }
  deliver(makeTransaction(id, productId, state));
}

void SandboxStore::deliver(const Transaction& transaction) {
  if (front_ == StoreFront::GoogleBilling && transaction.state == TransactionState::Purchased) {
    unconsumed_.insert(transaction.productIdentifier);
  }
  // Calling an empty std::function throws, so init has to have set the handler before this runs.
  connection.deliver([this, transaction] { onTransaction_(transaction); });
}

void SandboxStore::finishTransaction(const Transaction& transaction) {
  engine_.host().journal.record("store", "finish " + transaction.productIdentifier);
  // Cancelled and failed transactions were never in the map; erase then returns 0 and the file is
  // left alone.
  if (unfinished_.erase(transaction.id)) saveUnfinished();
}

void SandboxStore::consumePurchase(const std::string& productId,
                                   std::function<void(bool)> onAnswer) {
  // The product is released at once and only the answer travels over the connection. It is true if
  // there was something to consume, so a second call in a row gets false.
  connection.deliver(std::bind(std::move(onAnswer), unconsumed_.erase(productId) > 0));
}

void SandboxStore::saveUnfinished() {
  const nlohmann::json saved{{"unfinished", unfinished_}};
  saveFile(file_, encodeJson(saved), engine_.host().console);
}

}  // namespace zubbly
