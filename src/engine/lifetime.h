// The one mechanism by which nothing outlives its owner, and the handles built on it.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace zubbly {

// A link in a chain of ownership: a timer's lifetime hangs on its timeline's, that on a scope's.
struct Lifetime {
  std::shared_ptr<const Lifetime> owner;
  bool ended = false;
  bool paused = false;

  bool alive() const { return !ended && (!owner || owner->alive()); }
  bool waiting() const { return paused || (owner && owner->waiting()); }
};

// Refers to a timer, tween, timeline or listener. Dropping it stops nothing, and every call is
// harmless once the task is over.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<Lifetime> lifetime) : lifetime_(std::move(lifetime)) {}

  bool active() const {
    const auto lifetime = lifetime_.lock();
    return lifetime && lifetime->alive();
  }
  void cancel() { set(&Lifetime::ended, true); }
  void pause() { set(&Lifetime::paused, true); }
  void resume() { set(&Lifetime::paused, false); }

 private:
  void set(bool Lifetime::*flag, bool value) {
    if (const auto lifetime = lifetime_.lock()) (*lifetime).*flag = value;
  }

  std::weak_ptr<Lifetime> lifetime_;
};

// A checked reference to a display object: empty from the moment the object is removed.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T& object) : object_(&object), lifetime_(object.lifetime()) {}
  template <std::derived_from<T> Derived>
  Handle(const Handle<Derived>& other) : object_(other.get()), lifetime_(other.lifetime_) {}

  T* get() const { return object_ && !lifetime_->ended ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) throw std::logic_error("use of a display object that is gone");
    return *object_;
  }

  // Removes the object from the display, if it is still there.
  void remove() const {
    if (T* object = get()) object->remove();
  }

 private:
  template <typename>
  friend class Handle;

  T* object_ = nullptr;
  std::shared_ptr<const Lifetime> lifetime_;
};

}  // namespace zubbly
