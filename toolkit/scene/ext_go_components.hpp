#pragma once
// ExtGo, component lookups: the plain lookup, the getter policy, attaching, and the subtree and parent-chain
// searches (which skip objects not active in the scene).
#include <concepts>
#include <type_traits>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/errors/error_kinds.hpp"
#include "toolkit/scene/ext_go_receiver.hpp"
#include "toolkit/scene/getter_policy.hpp"

namespace Velmor::ExtGo {

namespace detail {
using Go = Receiver;
}  // namespace detail

// a's first T, or null.
template <class T>
eng::Ref<T> Gc(const detail::Go& a) {
  return a->GetComponent<T>();
}

template <class T>
  requires std::derived_from<T, eng::Component>
eng::Ref<T> Ac(const detail::Go& a) {
  return a->AddComponent<T>();
}

// The plain lookup, then the policy: Get returns it, Add attaches a new T, any other value attaches one only
// when the lookup found none present. A T that cannot be attached (abstract kinds) raises InvalidOperation.
template <class T>
  requires std::derived_from<T, eng::Component>
eng::Ref<T> Gc(const detail::Go& a, GcTp tp) {
  eng::Ref<T> found = Gc<T>(a);
  if (tp == GcTp::Get) return found;
  if (tp != GcTp::Add && found.Present()) return found;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    return Ac<T>(a);
  } else {
    throw eng::InvalidOperation("ExtGo.Gc: a component of this kind cannot be attached");
  }
}

// Plain null test of the lookup.
template <class T>
bool Is(const detail::Go& a) {
  return !Gc<T>(a).IsNull();
}

template <class T>
std::vector<eng::Ref<T>> Gcs(const detail::Go& a) {
  return a->GetComponents<T>();
}
template <class T>
eng::Ref<T> Gcic(const detail::Go& a) {
  return a->GetComponentInChildren<T>();
}
template <class T>
eng::Ref<T> Gcip(const detail::Go& a) {
  return a->GetComponentInParent<T>();
}
template <class T>
std::vector<eng::Ref<T>> Gcsic(const detail::Go& a) {
  return a->GetComponentsInChildren<T>();
}
template <class T>
std::vector<eng::Ref<T>> Gcsip(const detail::Go& a) {
  return a->GetComponentsInParent<T>();
}

// a's own T components followed by every T of a and its subtree (so a's own appear twice while a is active in
// the scene); only the subtree part when a has no T.
template <class T>
std::vector<eng::Ref<T>> Gca(const detail::Go& a) {
  if (!Is<T>(a)) return Gcsic<T>(a);
  std::vector<eng::Ref<T>> list = Gcs<T>(a);
  for (auto& item : Gcsic<T>(a)) list.push_back(std::move(item));
  return list;
}

}  // namespace Velmor::ExtGo
