#pragma once
// Copyable handle to an engine object: an index into the world's slots or the engine's asset table and the
// generation of the object it names, 8 bytes, owning nothing (the model is Box2D's b2BodyId and
// b2Body_IsValid). Present = non-null and not destroyed; use of a null or destroyed handle throws
// NullReference or MissingReference.
//
// The world owns scene objects and components, the engine's asset table owns assets (engine/core/assets.hpp).
// Two objects that name each other form no cycle; when an object's memory goes, every handle to it goes stale.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/handles.hpp"
#include "engine/core/object.hpp"

namespace eng {

namespace detail {
// Between an object and the part of it that a handle's type names: a base, or an interface beside Object.
template <class T>
T* PartOf(Object* object) noexcept {
  if constexpr (std::derived_from<T, Object>) return static_cast<T*>(object);
  else return dynamic_cast<T*>(object);
}
template <class T>
const Object* ObjectOf(const T* part) noexcept {
  if constexpr (std::derived_from<T, Object>) return part;
  else return dynamic_cast<const Object*>(part);
}
}  // namespace detail

template <class T>
class Ref {
 public:
  using ElementType = T;

  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) noexcept  // NOLINT: upcasts are implicit
      : index_(other.index_), tag_(other.tag_) {}

  // Handle to an object from inside it; null for null or for an object that no table names.
  static Ref FromThis(T* object) noexcept {
    Ref ref;
    if (!object) return ref;
    const Object* whole = detail::ObjectOf(object);
    const std::uint32_t index = whole ? whole->HandleIndex() : 0;
    if (!index) return ref;
    ref.index_ = index;
    ref.tag_ = detail::SlotOf(index).tag & ~detail::kDestroyedBit;
    return ref;
  }

  bool IsNull() const noexcept { return tag_ == 0; }
  bool Present() const noexcept { return detail::SlotOf(index_).tag == tag_; }
  explicit operator bool() const noexcept { return Present(); }

  // Checked access.
  T* Get() const {
    const detail::HandleSlot& slot = detail::SlotOf(index_);
    if (slot.tag != tag_) [[unlikely]]
      detail::ThrowBadHandle(index_, tag_, typeid(T));
    return detail::PartOf<T>(slot.object);
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  // Unchecked: null once the memory is gone; may be a destroyed object until then.
  T* Raw() const noexcept {
    const detail::HandleSlot& slot = detail::SlotOf(index_);
    return (slot.tag | detail::kDestroyedBit) == (tag_ | detail::kDestroyedBit) ? detail::PartOf<T>(slot.object)
                                                                                 : nullptr;
  }

  // Dynamic cast; null when the object is not a U or its memory is gone.
  template <class U>
  Ref<U> As() const {
    Ref<U> out;
    const detail::HandleSlot& slot = detail::SlotOf(index_);
    if ((slot.tag | detail::kDestroyedBit) == (tag_ | detail::kDestroyedBit) && dynamic_cast<U*>(slot.object)) {
      out.index_ = index_;
      out.tag_ = tag_;
    }
    return out;
  }

  void Reset() noexcept { *this = Ref(); }

  // Index and generation in one number, for hashing and identity: stays the same after the memory is gone,
  // and never equals the number of a later object in the same slot.
  std::uint64_t Identity() const noexcept { return (static_cast<std::uint64_t>(index_) << 32) | tag_; }

  // The same object.
  template <class U>
  bool SameAs(const Ref<U>& other) const noexcept {
    return index_ == other.index_ && tag_ == other.tag_;
  }

 private:
  template <class>
  friend class Ref;

  std::uint32_t index_ = 0;
  std::uint32_t tag_ = 0;  // the generation (even); 0 for the null handle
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

namespace detail {
// The asset table takes the asset, with the lifetime of what is being made now (engine/core/assets.hpp).
void AdoptAsset(std::unique_ptr<Object> asset);
}  // namespace detail

// A new asset (an object that is not a scene object or component), owned by the engine's asset table.
template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  auto asset = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = asset.get();
  detail::AdoptAsset(std::move(asset));
  return Ref<T>::FromThis(raw);
}

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
  std::size_t operator()(const eng::Ref<T>& ref) const noexcept {
    return std::hash<std::uint64_t>()(ref.Identity());
  }
};
