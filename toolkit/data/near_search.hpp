#pragma once
// ExtList: the item nearest to a value or to a point, and items sorted by distance. The distance
// tables: DisFuncDic measures two items of a kind (int, float, the vectors, scene objects and
// components by their world positions); PosDisFuncDic an item and a 3D point (3D vectors, scene
// objects, components). A kind a table lacks, an empty list or a null first item gives -1.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector4.hpp"
#include "engine/math/vector_int.hpp"

namespace Velmor::ExtList {

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<eng::Ref<T>> : std::true_type {
  using Element = T;
};

template <class T>
concept SceneRef = IsRef<T>::value && (std::derived_from<typename IsRef<T>::Element, eng::Component> ||
                                       std::same_as<typename IsRef<T>::Element, eng::SceneObject>);

template <SceneRef T>
eng::Vector3 WorldPos(const T& a) {
  return a->GetTransform()->Position();
}

inline float IntDistance(double dx, double dy, double dz = 0.0) {
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

}  // namespace detail

struct DisFuncDic {
  static float Dis(int a, int b) { return std::fabs(static_cast<float>(a) - static_cast<float>(b)); }
  static float Dis(float a, float b) { return std::fabs(a - b); }
  static float Dis(eng::Vector2 a, eng::Vector2 b) { return eng::Vector2::Distance(a, b); }
  static float Dis(eng::Vector3 a, eng::Vector3 b) { return eng::Vector3::Distance(a, b); }
  static float Dis(eng::Vector4 a, eng::Vector4 b) { return eng::Vector4::Distance(a, b); }
  static float Dis(eng::Vector2Int a, eng::Vector2Int b) {
    return detail::IntDistance(double(a.x) - b.x, double(a.y) - b.y);
  }
  static float Dis(eng::Vector3Int a, eng::Vector3Int b) {
    return detail::IntDistance(double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z);
  }
  template <detail::SceneRef T>
  static float Dis(const T& a, const T& b) {
    return eng::Vector3::Distance(detail::WorldPos(a), detail::WorldPos(b));
  }
  template <class T>
  static constexpr bool Has = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, eng::Vector2> ||
                              std::same_as<T, eng::Vector3> || std::same_as<T, eng::Vector4> ||
                              std::same_as<T, eng::Vector2Int> || std::same_as<T, eng::Vector3Int> ||
                              detail::SceneRef<T>;
};

struct PosDisFuncDic {
  static float Dis(eng::Vector3 a, eng::Vector3 p) { return eng::Vector3::Distance(a, p); }
  template <detail::SceneRef T>
  static float Dis(const T& a, eng::Vector3 p) {
    return eng::Vector3::Distance(detail::WorldPos(a), p);
  }
  template <class T>
  static constexpr bool Has = std::same_as<T, eng::Vector3> || detail::SceneRef<T>;
};

// The kind of an item: eng::Component for any component handle, else its own type.
template <class T>
std::type_index Tp(const T&) {
  if constexpr (detail::IsRef<T>::value) {
    if constexpr (std::derived_from<typename detail::IsRef<T>::Element, eng::Component>) return typeid(eng::Component);
  }
  return typeid(T);
}

namespace detail {

template <class T>
bool HasKind(const std::vector<T>& a) {
  if (a.empty()) return false;
  if constexpr (IsRef<T>::value) return !a.front().IsNull();
  return true;
}

// Index of the strictly smallest finite distance below the float maximum, or -1.
template <class T, class D>
int Nearest(const std::vector<T>& a, D distance) {
  float best = std::numeric_limits<float>::max();
  int result = -1;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const float d = distance(a[i]);
    if (d < best) {
      best = d;
      result = static_cast<int>(i);
    }
  }
  return result;
}

}  // namespace detail

template <class T>
int NearIdx(const std::vector<T>& a, const T& t) {
  if constexpr (DisFuncDic::Has<T>) {
    if (!detail::HasKind(a)) return -1;
    return detail::Nearest(a, [&](const T& x) { return DisFuncDic::Dis(x, t); });
  } else {
    return -1;
  }
}
template <class T>
T Near(const std::vector<T>& a, const T& t, const T& def = T{}) {
  const int i = NearIdx(a, t);
  return i < 0 ? def : a[static_cast<std::size_t>(i)];
}

template <class T>
int PosNearIdx(const std::vector<T>& a, eng::Vector3 p) {
  if constexpr (PosDisFuncDic::Has<T>) {
    if (!detail::HasKind(a)) return -1;
    return detail::Nearest(a, [&](const T& x) { return PosDisFuncDic::Dis(x, p); });
  } else {
    return -1;
  }
}
template <class T>
T PosNear(const std::vector<T>& a, eng::Vector3 p, const T& def = T{}) {
  const int i = PosNearIdx(a, p);
  return i < 0 ? def : a[static_cast<std::size_t>(i)];
}

// A new list by ascending distance to t (equal distances in no set order); a list without a
// measurable kind comes back as it is.
template <class T>
std::vector<T> DisSort(const std::vector<T>& a, const T& t) {
  if constexpr (DisFuncDic::Has<T>) {
    if (!detail::HasKind(a)) return a;
    std::vector<std::pair<std::size_t, float>> order;
    order.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) order.emplace_back(i, DisFuncDic::Dis(a[i], t));
    // NaN distances go last, so the order stays a strict weak one.
    std::sort(order.begin(), order.end(), [](const auto& x, const auto& y) {
      if (std::isnan(x.second)) return false;
      return std::isnan(y.second) || x.second < y.second;
    });
    std::vector<T> out;
    out.reserve(a.size());
    for (const auto& entry : order) out.push_back(a[entry.first]);
    return out;
  } else {
    return a;
  }
}

}  // namespace Velmor::ExtList
