#pragma once
// Copyable handle to an engine object. Present = non-null and not destroyed; use of a null or destroyed
// handle throws NullReference or MissingReference.
//
// Scene objects and components belong to the world alone: their handles are weak and own nothing, so two
// objects that name each other form no cycle, and the memory goes when the world lets the object go.
// Assets (meshes, materials, textures, clips, ...) name no scene object and are shared by the handles that
// hold them.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/object.hpp"

namespace eng {

[[noreturn]] void ThrowNullReference(const std::type_info& type);
// The object is destroyed but its memory is still there to name it.
[[noreturn]] void ThrowMissingReference(const Object& object);
// The object's memory is gone already.
[[noreturn]] void ThrowMissingReference(const std::type_info& type);

template <class T>
class Ref {
 public:
  using ElementType = T;

  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly
  explicit Ref(const std::shared_ptr<T>& object) : Ref(object.get(), object) {}
  // A handle to object, whose memory is managed by owner (an owner of object or of the whole it is part of).
  template <class U>
  Ref(T* object, const std::shared_ptr<U>& owner) : raw_(object) {
    if (!object) return;
    if (static_cast<const Object*>(owner.get())->OwnedByWorld()) life_ = owner;
    else hold_ = owner;
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other)  // NOLINT: upcasts are implicit
      : raw_(other.raw_), life_(other.life_), hold_(other.hold_) {}

  // Handle to an object from inside it (the object must be owned already).
  static Ref FromThis(T* object) {
    if (!object) return Ref();
    Ref ref;
    ref.raw_ = object;
    if (static_cast<const Object*>(object)->OwnedByWorld()) ref.life_ = static_cast<Object*>(object)->weak_from_this();
    else ref.hold_ = static_cast<Object*>(object)->shared_from_this();
    return ref;
  }

  bool IsNull() const noexcept { return !raw_; }
  bool Present() const noexcept { return Raw() && !static_cast<const Object*>(raw_)->IsDestroyed(); }
  explicit operator bool() const noexcept { return Present(); }

  // Checked access.
  T* Get() const {
    if (!raw_) ThrowNullReference(typeid(T));
    if (!Alive()) ThrowMissingReference(typeid(T));
    if (static_cast<const Object*>(raw_)->IsDestroyed()) ThrowMissingReference(*raw_);
    return raw_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  // Unchecked: null once the memory is gone; may be a destroyed object until then.
  T* Raw() const noexcept { return Alive() ? raw_ : nullptr; }

  // Dynamic cast; null when the object is not a U or its memory is gone.
  template <class U>
  Ref<U> As() const {
    Ref<U> out;
    T* object = Raw();
    if (U* typed = dynamic_cast<U*>(object)) {
      out.raw_ = typed;
      out.life_ = life_;
      out.hold_ = hold_;
    }
    return out;
  }

  void Reset() noexcept {
    raw_ = nullptr;
    life_.reset();
    hold_.reset();
  }

  // The object's address, for hashing only: stays the same after the memory is gone.
  const Object* Identity() const noexcept { return raw_; }

  // The same object: same memory, and the same lifetime (so a freed object never equals its successor).
  template <class U>
  bool SameAs(const Ref<U>& other) const noexcept {
    if (Identity() != other.Identity()) return false;
    if (hold_) return !hold_.owner_before(other.hold_) && !other.hold_.owner_before(hold_);
    return !life_.owner_before(other.life_) && !other.life_.owner_before(life_);
  }

 private:
  template <class>
  friend class Ref;

  bool Alive() const noexcept { return hold_ || !life_.expired(); }

  T* raw_ = nullptr;
  std::weak_ptr<const void> life_;    // scene objects and components
  std::shared_ptr<const void> hold_;  // assets
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) noexcept {
  return a.SameAs(b);
}

// Raw null test.
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) noexcept {
  return a.IsNull();
}

// A new asset (an object that is not a scene object or component).
template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
  std::size_t operator()(const eng::Ref<T>& ref) const noexcept {
    return std::hash<const void*>()(ref.Identity());
  }
};
