#pragma once
// ExtGo, direct children, finding by name, sibling order and re-parenting.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"
#include "toolkit/scene/ext_go_components.hpp"
#include "toolkit/scene/mb.hpp"

namespace Velmor::ExtGo {

inline int Tcc(const detail::Go& a) { return a->GetTransform()->ChildCount(); }

// Direct children in sibling order, inactive ones included.
std::vector<eng::Ref<eng::Transform>> Childs(const detail::Go& a);
std::vector<eng::Ref<eng::SceneObject>> ChildGos(const detail::Go& a);

// The T of each direct child that has one, in sibling order.
template <class T>
std::vector<eng::Ref<T>> Childs(const detail::Go& a) {
  std::vector<eng::Ref<T>> list;
  for (const auto& child : ChildGos(a))
    if (Is<T>(child)) list.push_back(Gc<T>(child));
  return list;
}

namespace detail {
// Destroys items sta .. end - 1 (a negative end: all); ArgumentOutOfRange at the first index outside the list.
template <class T>
void DstItems(const std::vector<eng::Ref<T>>& list, int sta, int end) {
  if (end < 0) end = static_cast<int>(list.size());
  for (int i = sta; i < end; ++i) {
    if (i < 0 || i >= static_cast<int>(list.size()))
      throw eng::ArgumentOutOfRange("ExtGo.DstChilds: index " + std::to_string(i) + " outside the children");
    Mb::Dst(list[static_cast<std::size_t>(i)]);
  }
}
}  // namespace detail

template <class T>
void DstChilds(const detail::Go& a, int sta = 0, int end = -1) {
  detail::DstItems(Childs<T>(a), sta, end);
}
inline void DstChilds(const detail::Go& a, int sta = 0, int end = -1) { detail::DstItems(ChildGos(a), sta, end); }

// A direct child of that name, or a slash path of names; inactive objects included; null when missing.
inline eng::Ref<eng::Transform> Fnd(const detail::Go& a, std::u16string_view name) {
  return a->GetTransform()->Find(name);
}
inline eng::Ref<eng::SceneObject> FndGo(const detail::Go& a, std::u16string_view name) {
  return Fnd(a, name)->GetSceneObject();
}
template <class T>
eng::Ref<T> Fnd(const detail::Go& a, std::u16string_view name) {
  return Gc<T>(FndGo(a, name));
}

inline int SibIdx(const detail::Go& a) { return a->GetTransform()->SiblingIndex(); }
inline void SibIdx(const detail::Go& a, int i) { a->GetTransform()->SetSiblingIndex(i); }
inline void SibFist(const detail::Go& a) { a->GetTransform()->SetAsFirstSibling(); }
inline void SibLast(const detail::Go& a) { a->GetTransform()->SetAsLastSibling(); }

// Null moves a to the root. Keeps the world pose, or with isWorPosStays false the local values.
inline void Par(const detail::Go& a, const eng::Ref<eng::Transform>& parTf, bool isWorPosStays = true) {
  a->GetTransform()->SetParent(parTf, isWorPosStays);
}

}  // namespace Velmor::ExtGo
