// An event that any number of listeners hear, each for as long as its scope lasts.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scope.h"

namespace zubbly {

template <typename Signature>
class Signal;

// Listeners that return void are called oldest first. Listeners that return bool are asked newest
// first, until one answers true: it has consumed the event.
template <typename Result, typename... Arguments>
class Signal<Result(Arguments...)> {
 public:
  using Callback = std::function<Result(Arguments...)>;

  Task listen(Scope& scope, Callback callback) { return add(scope, std::move(callback), {}); }

  // listen<&ScrollView::glide>(scope, view): a method added twice is registered once.
  template <auto method, typename Object>
  void listen(Scope& scope, Object& object) {
    const Key key{&object, &methodTag<method>};
    if (!has(key)) add(scope, std::bind_front(method, &object), key);
  }

  Result emit(Arguments... arguments) const {
    // Holding the list lets a listener add others, or destroy the signal itself.
    const auto listeners = listeners_;
    if constexpr (std::is_void_v<Result>) {
      for (const auto& listener : *listeners) {
        if (listener->hears()) listener->callback(arguments...);
      }
    } else {
      for (auto each = listeners->rbegin(); each != listeners->rend(); ++each) {
        if ((*each)->hears() && (*each)->callback(arguments...)) return true;
      }
      return false;
    }
  }

 private:
  struct Key {
    const void* object = nullptr;
    const void* method = nullptr;

    bool operator==(const Key&) const = default;
  };
  struct Listener : Lifetime {
    Callback callback;
    Key key;

    bool hears() const { return alive() && !waiting(); }
  };
  using List = std::vector<std::shared_ptr<Listener>>;

  template <auto method>
  static constexpr auto methodTag = method;

  bool has(Key key) const {
    return std::ranges::any_of(*listeners_, [key](const auto& listener) {
      return listener->key == key && listener->alive();
    });
  }

  Task add(Scope& scope, Callback callback, Key key) {
    auto list = std::make_shared<List>(*listeners_);
    std::erase_if(*list, [](const auto& listener) { return !listener->alive(); });
    list->push_back(
        std::make_shared<Listener>(Listener{{scope.lifetime()}, std::move(callback), key}));
    listeners_ = list;
    return Task(list->back());
  }

  std::shared_ptr<const List> listeners_ = std::make_shared<List>();
};

}  // namespace zubbly
