#pragma once
// Component-wise helpers shared by the vector classes (2, 3 or 4 components, float or int).
#include <span>

#include "engine/math/numeric.hpp"
#include "toolkit/values/generic_folds.hpp"

namespace Velmor::detail {

// f applied to each pair of components.
template <class V, class F>
constexpr V Zip(const V& a, const V& b, F f) {
  if constexpr (requires { a.w; }) {
    return V(f(a.x, b.x), f(a.y, b.y), f(a.z, b.z), f(a.w, b.w));
  } else if constexpr (requires { a.z; }) {
    return V(f(a.x, b.x), f(a.y, b.y), f(a.z, b.z));
  } else {
    return V(f(a.x, b.x), f(a.y, b.y));
  }
}

// pred(v, a, b) holds for every component.
template <class V, class P>
constexpr bool AllOf(const V& v, const V& a, const V& b, P pred) {
  bool all = pred(v.x, a.x, b.x) && pred(v.y, a.y, b.y);
  if constexpr (requires { v.z; }) all = all && pred(v.z, a.z, b.z);
  if constexpr (requires { v.w; }) all = all && pred(v.w, a.w, b.w);
  return all;
}

inline float ComponentMul(float a, float b) noexcept { return a * b; }
inline int ComponentMul(int a, int b) noexcept { return eng::WrapMul(a, b); }
inline float ComponentDiv(float a, float b) noexcept { return a / b; }
// Truncates toward zero; a zero divisor gives 0 and the least int / -1 the least int.
inline int ComponentDiv(int a, int b) noexcept { return b == 0 ? 0 : b == -1 ? eng::WrapNeg(a) : a / b; }

// The folds of the vector classes over Gen::F1 and Gen::F2.
template <class V>
V FoldScl(std::span<const V> arr) {
  return Gen::F1([](const V& a, const V& b) { return Zip(a, b, [](auto x, auto y) { return ComponentMul(x, y); }); },
                 arr);
}
template <class V>
V FoldDiv(std::span<const V> arr) {
  return Gen::F1([](const V& a, const V& b) { return Zip(a, b, [](auto x, auto y) { return ComponentDiv(x, y); }); },
                 arr);
}
template <class V>
V FoldMin(std::span<const V> arr) {
  return Gen::F1([](const V& a, const V& b) { return V::Min(a, b); }, arr);
}
template <class V>
V FoldMax(std::span<const V> arr) {
  return Gen::F1([](const V& a, const V& b) { return V::Max(a, b); }, arr);
}
template <class V>
float FoldDis(std::span<const V> arr) {
  return Gen::F1([](const V& a, const V& b) { return V::Distance(a, b); }, arr);
}
template <class V>
V FoldLerp(float t, std::span<const V> arr) {
  return Gen::F2([t](const V& a, const V& b) { return V::Lerp(a, b, t); }, arr);
}

}  // namespace Velmor::detail
