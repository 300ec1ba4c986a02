#pragma once
// ExtOther: tests for default, typed and missing values, parity and remainder tests, the sign of a Nzp and the
// start of n centred items.
#include <concepts>
#include <typeinfo>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/math/numeric.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "toolkit/values/sign_choice.hpp"

namespace Velmor::ExtOther {

// Exactly T's default, component by component; a handle is default when null.
template <class T>
bool IsDef(const T& a) {
  return a == T{};
}
inline bool IsDef(eng::Color a) noexcept { return a.r == 0 && a.g == 0 && a.b == 0 && a.a == 0; }
inline bool IsDef(eng::Vector2 a) noexcept { return eng::Vector2::ExactlyEqual(a, {}); }
inline bool IsDef(eng::Vector3 a) noexcept { return eng::Vector3::ExactlyEqual(a, {}); }
inline bool IsDef(eng::Vector4 a) noexcept { return a.x == 0 && a.y == 0 && a.z == 0 && a.w == 0; }
inline bool IsDef(eng::Quaternion a) noexcept {
  const eng::Quaternion d{};
  return a.x == d.x && a.y == d.y && a.z == d.z && a.w == d.w;
}
template <class T>
bool IsDef(const eng::Ref<T>& a) noexcept {
  return a.IsNull();
}

// a is exactly T; or, given a value, its declared type T is exactly V.
template <class T>
bool IsType(const std::type_info& a) noexcept {
  return a == typeid(T);
}
template <class V, class T>
  requires(!std::same_as<T, std::type_info>)
constexpr bool IsType(const T&) noexcept {
  return std::same_as<T, V>;
}

// Plain null tests (no test for destroyed objects).
template <class T>
bool Null(const T& a) noexcept {
  return a == nullptr;
}
template <class T>
bool NotNull(const T& a) noexcept {
  return !(a == nullptr);
}

inline void En(const eng::Ref<eng::Behaviour>& a, bool isEnabled = true) { a->SetEnabled(isEnabled); }

// (1 - n) * 0.5: the first of n items one apart centred on 0.
constexpr float StaD(int n) noexcept { return static_cast<float>(eng::WrapSub(1, n)) * 0.5f; }
// -1 for N, 0 for Z, 1 for P and any other value.
constexpr int I(Nzp a) noexcept { return a == Nzp::N ? -1 : a == Nzp::Z ? 0 : 1; }
// Truncating remainder 1 (negative odd numbers give false); lowest bit 0.
inline bool IsOdd(int a) { return eng::CheckedRem(a, 2) == 1; }
constexpr bool IsEven(int a) noexcept { return (a & 1) == 0; }
// Truncating remainder of a by n equals m; for n = 0 the remainder is a itself.
inline bool IsMod(int a, int n, int m = 0) { return (n == 0 ? a : eng::CheckedRem(a, n)) == m; }

}  // namespace Velmor::ExtOther
