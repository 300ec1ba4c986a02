#pragma once
// Copyable handle to an engine object. Present = non-null and not destroyed; use of a null or destroyed
// handle throws NullReference or MissingReference. The object lives while any handle holds it.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/object.hpp"

namespace eng {

[[noreturn]] void ThrowNullReference(const std::type_info& type);
[[noreturn]] void ThrowMissingReference(const Object& object);

template <class T>
class Ref {
 public:
  using ElementType = T;

  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly
  explicit Ref(std::shared_ptr<T> object) : ptr_(std::move(object)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.Shared()) {}  // NOLINT: upcasts are implicit

  // Handle to an object from inside it (the object must be owned by a handle already).
  static Ref FromThis(T* object) {
    if (!object) return Ref();
    return Ref(std::static_pointer_cast<T>(static_cast<Object*>(object)->shared_from_this()));
  }

  bool IsNull() const noexcept { return !ptr_; }
  bool Present() const { return ptr_ && !static_cast<const Object*>(ptr_.get())->IsDestroyed(); }
  explicit operator bool() const { return Present(); }

  // Checked access.
  T* Get() const {
    if (!ptr_) ThrowNullReference(typeid(T));
    if (static_cast<const Object*>(ptr_.get())->IsDestroyed()) ThrowMissingReference(*ptr_);
    return ptr_.get();
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  // Unchecked: may be null or destroyed.
  T* Raw() const noexcept { return ptr_.get(); }
  const std::shared_ptr<T>& Shared() const noexcept { return ptr_; }

  // Dynamic cast; null when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(std::dynamic_pointer_cast<U>(ptr_));
  }

  void Reset() noexcept { ptr_.reset(); }

 private:
  std::shared_ptr<T> ptr_;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) noexcept {
  return a.Shared() == b.Shared();
}

// Raw null test.
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) noexcept {
  return a.IsNull();
}

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
  std::size_t operator()(const eng::Ref<T>& ref) const noexcept { return std::hash<const void*>()(ref.Raw()); }
};
