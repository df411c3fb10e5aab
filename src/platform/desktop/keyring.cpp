/*
 * Keeps secrets in memory and copies them to the desktop keyring. A lookup tries memory first,
 * then asks the keyring on another thread, so that the wait can be limited and the call cancelled.
 * A store reaches memory at once and the keyring later, through a chain of background writes that
 * the destructor finishes or cancels.
 */
#include "platform/desktop/keyring.h"

#include <libsecret/secret.h>

#include <chrono>
#include <future>
#include <utility>

namespace zubbly {
namespace {

// A locked keyring asks its owner for a password, and the game does not wait for that.
constexpr std::chrono::seconds patience{2};

// Items are found again by the schema's name and these two attributes, so changing any of them
// loses sight of secrets already stored.
const SecretSchema schema = {
    "games.zubbly.Credential",
    SECRET_SCHEMA_NONE,
    {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

using Cancellable = std::unique_ptr<GCancellable, decltype(&g_object_unref)>;

Cancellable makeCancellable() {
  return {g_cancellable_new(), g_object_unref};
}

template <typename Result>
Result finishOrCancel(std::future<Result>& work, const Cancellable& cancellable) {
  // Cancelling only makes the blocking call return early; `get` must still wait for it, because
  // the task uses objects of its caller.
  if (work.wait_for(patience) != std::future_status::ready) g_cancellable_cancel(cancellable.get());
  return work.get();
}

class Keyring final : public Credentials {
 public:
  explicit Keyring(std::string profile) : profile_(std::move(profile)) {}

  ~Keyring() override {
    if (writes_.valid()) finishOrCancel(writes_, cancelWrites_);
  }

  std::optional<std::string> get(const std::string& name) override {
    // Memory also answers for a secret whose write is still under way.
    if (auto secret = known_.get(name)) return secret;
    const Cancellable cancellable = makeCancellable();
    auto reading = std::async(std::launch::async, [&] { return read(name, cancellable.get()); });
    auto secret = finishOrCancel(reading, cancellable);
    // A miss is not remembered, so the next call asks the keyring again.
    if (secret) known_.set(name, *secret);
    return secret;
  }

  // Written in the background, each write after the one before.
  void set(const std::string& name, const std::string& secret) override {
    known_.set(name, secret);
    // Moving the earlier future into the task keeps the order and leaves `writes_` empty;
    // assigning over a live one would block here until it finished.
    writes_ = std::async(std::launch::async, [=, this, earlier = std::move(writes_)]() mutable {
      if (earlier.valid()) earlier.get();
      write(name, secret);
    });
  }

 private:
  std::optional<std::string> read(const std::string& name, GCancellable* cancellable) const {
    gchar* found = secret_password_lookup_sync(&schema, cancellable, nullptr, "profile",
                                               profile_.c_str(), "name", name.c_str(), nullptr);
    // Null stands for an absent secret as well as for a failed or cancelled lookup.
    if (!found) return std::nullopt;
    std::string secret = found;
    secret_password_free(found);
    return secret;
  }

  void write(const std::string& name, const std::string& secret) const {
    const std::string label = "Zubbly " + name;
    secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                               cancelWrites_.get(), nullptr, "profile", profile_.c_str(), "name",
                               name.c_str(), nullptr);
  }

  const std::string profile_;
  MemoryCredentials known_;
  // Shared by the whole chain, so one cancel at the end covers every write still waiting.
  const Cancellable cancelWrites_ = makeCancellable();
  std::future<void> writes_;
};

}  // namespace

std::unique_ptr<Credentials> makeKeyring(std::string profile) {
  return std::make_unique<Keyring>(std::move(profile));
}

}  // namespace zubbly
