/*
 * Holds integer coordinates as plain values: the constexpr arithmetic is inline here, while
 * indexing, roots, rounding and division are only declared. Sums, differences and products go
 * through the Wrap helpers, which is what lets those operators be noexcept and constexpr for large
 * coordinates too. A 2D vector becomes a 3D one implicitly, and the way back needs a cast because
 * z is lost. The hash specialisations at the end agree with the component-wise ==, so both types
 * can be keys in unordered containers.
 */
#pragma once
// Integer 2D and 3D vectors. Arithmetic wraps on overflow (two's complement, never UB);
// division is checked (eng::DivideByZero, eng::Overflow for INT_MIN / -1). `==` is exact.
// They convert implicitly to the float vectors; float vectors turn into them only through the
// named FloorToInt / CeilToInt / RoundToInt (half to even), which saturate and map NaN to 0.
#include <cstddef>
#include <functional>

#include "engine/math/numeric.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  // A float holds 24 significant bits, so integers beyond 16777216 in size may be rounded:
  // 16777217 becomes 16777216.
  constexpr operator Vector2() const noexcept {  // NOLINT: implicit by design
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  // Only declared here, because the struct is still incomplete at this point and cannot hold
  // constexpr objects of its own type.
  static const Vector2Int zero, one, up, down, left, right;

  // Component by index 0..1; any other index raises eng::ArgumentOutOfRange.
  int operator[](int i) const;
  // Returns a reference to the member itself, so v[1] = 5 sets y.
  int& operator[](int i);

  // The integer sum of squares (wrapping) and its float square root.
  constexpr int sqrMagnitude() const noexcept { return WrapAdd(WrapMul(x, x), WrapMul(y, y)); }
  // Equals the true length only while the sum of squares fits in an int; with the other component
  // at 0, that means a component of at most 46340 in size.
  float magnitude() const noexcept;

  // The length of the wrapped difference, so both the difference and its sum of squares must fit
  // in an int for a true distance.
  static float Distance(Vector2Int a, Vector2Int b) noexcept;
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) noexcept {
    return {WrapMul(a.x, b.x), WrapMul(a.y, b.y)};
  }
  // Each component is picked separately, so the result may equal neither argument: (1, 5) and (3,
  // 2) give (1, 2).
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) noexcept {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) noexcept {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  // Each component clamped into [min, max] of the same component.
  void Clamp(Vector2Int min, Vector2Int max) noexcept;
  static Vector2Int FloorToInt(Vector2 v) noexcept;
  static Vector2Int CeilToInt(Vector2 v) noexcept;
  static Vector2Int RoundToInt(Vector2 v) noexcept;  // half to even
  // Truncation toward zero.
  static Vector2Int TruncToInt(Vector2 v) noexcept;

  constexpr Vector2Int& operator+=(Vector2Int o) noexcept { x = WrapAdd(x, o.x); y = WrapAdd(y, o.y); return *this; }
  constexpr Vector2Int& operator-=(Vector2Int o) noexcept { x = WrapSub(x, o.x); y = WrapSub(y, o.y); return *this; }
  // The factor is taken by value, so v *= v.x scales y by the old x: (2, 3) becomes (4, 6).
  constexpr Vector2Int& operator*=(int s) noexcept { x = WrapMul(x, s); y = WrapMul(y, s); return *this; }
};

// Defined once the struct is complete; inline lets the header be included in several source files
// without duplicate definitions.
inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) noexcept { return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y)}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) noexcept { return {WrapSub(a.x, b.x), WrapSub(a.y, b.y)}; }
// INT_MIN has no positive counterpart, so negating it wraps back to INT_MIN.
constexpr Vector2Int operator-(Vector2Int a) noexcept { return {WrapNeg(a.x), WrapNeg(a.y)}; }
constexpr Vector2Int operator*(Vector2Int a, int s) noexcept { return {WrapMul(a.x, s), WrapMul(a.y, s)}; }
constexpr Vector2Int operator*(int s, Vector2Int a) noexcept { return {WrapMul(a.x, s), WrapMul(a.y, s)}; }
// A product per component, not a dot product: (2, 3) * (4, 5) gives (8, 15).
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) noexcept { return Vector2Int::Scale(a, b); }
// Checked per component: raises eng::DivideByZero or eng::Overflow (INT_MIN / -1).
Vector2Int operator/(Vector2Int a, int s);
// In C++20 the compiler derives != from this operator, so none is declared.
constexpr bool operator==(Vector2Int a, Vector2Int b) noexcept { return a.x == b.x && a.y == b.y; }

struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
  // Lets a 2D vector be passed where a 3D one is expected; z keeps its member initialiser.
  constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y) {}  // NOLINT: implicit by design (z = 0)
  // Drops z, so it has to be written as a cast: (1, 2, 3) becomes (1, 2).
  explicit constexpr operator Vector2Int() const noexcept { return {x, y}; }
  constexpr operator Vector3() const noexcept {  // NOLINT: implicit by design
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  static const Vector3Int zero, one, up, down, left, right, forward, back;

  // Component by index 0..2; any other index raises eng::ArgumentOutOfRange.
  int operator[](int i) const;
  int& operator[](int i);

  // Wrapping addition works modulo 2^32, so the order of the sums does not affect the result, even
  // when a partial sum wraps.
  constexpr int sqrMagnitude() const noexcept {
    return WrapAdd(WrapAdd(WrapMul(x, x), WrapMul(y, y)), WrapMul(z, z));
  }
  // Subject to the same limit as the 2D length: the sum of all three squares has to fit in an int.
  float magnitude() const noexcept;

  static float Distance(Vector3Int a, Vector3Int b) noexcept;
  static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) noexcept {
    return {WrapMul(a.x, b.x), WrapMul(a.y, b.y), WrapMul(a.z, b.z)};
  }
  static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) noexcept {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) noexcept {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  void Clamp(Vector3Int min, Vector3Int max) noexcept;
  static Vector3Int FloorToInt(Vector3 v) noexcept;
  static Vector3Int CeilToInt(Vector3 v) noexcept;
  static Vector3Int RoundToInt(Vector3 v) noexcept;  // half to even
  static Vector3Int TruncToInt(Vector3 v) noexcept;

  constexpr Vector3Int& operator+=(Vector3Int o) noexcept {
    x = WrapAdd(x, o.x); y = WrapAdd(y, o.y); z = WrapAdd(z, o.z); return *this;
  }
  constexpr Vector3Int& operator-=(Vector3Int o) noexcept {
    x = WrapSub(x, o.x); y = WrapSub(y, o.y); z = WrapSub(z, o.z); return *this;
  }
  // As in 2D, the by-value factor stays fixed while the components change.
  constexpr Vector3Int& operator*=(int s) noexcept {
    x = WrapMul(x, s); y = WrapMul(y, s); z = WrapMul(z, s); return *this;
  }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) noexcept {
  return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z)};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) noexcept {
  return {WrapSub(a.x, b.x), WrapSub(a.y, b.y), WrapSub(a.z, b.z)};
}
constexpr Vector3Int operator-(Vector3Int a) noexcept { return {WrapNeg(a.x), WrapNeg(a.y), WrapNeg(a.z)}; }
constexpr Vector3Int operator*(Vector3Int a, int s) noexcept { return {WrapMul(a.x, s), WrapMul(a.y, s), WrapMul(a.z, s)}; }
constexpr Vector3Int operator*(int s, Vector3Int a) noexcept { return a * s; }
// Also per component, through Scale; neither a dot nor a cross product.
constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) noexcept { return Vector3Int::Scale(a, b); }
// Checked per component: raises eng::DivideByZero or eng::Overflow (INT_MIN / -1).
Vector3Int operator/(Vector3Int a, int s);
constexpr bool operator==(Vector3Int a, Vector3Int b) noexcept { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace eng

// Packs x into the high and y into the low 32 bits, so distinct vectors stay distinct up to the
// final std::hash.
template <>
struct std::hash<eng::Vector2Int> {
  std::size_t operator()(eng::Vector2Int v) const noexcept {
    // The cast to unsigned comes before the widening. Otherwise a negative y would be
    // sign-extended and its high bits would overwrite x: (1, -1) must pack to 0x00000001FFFFFFFF.
    return std::hash<unsigned long long>{}((static_cast<unsigned long long>(static_cast<unsigned>(v.x)) << 32) |
                                           static_cast<unsigned>(v.y));
  }
};
template <>
struct std::hash<eng::Vector3Int> {
  std::size_t operator()(eng::Vector3Int v) const noexcept {
    // Reuses the 2D hash for x and y, then folds z into it.
    std::size_t h = std::hash<eng::Vector2Int>{}({v.x, v.y});
    // The shifted copies of h make the term for z depend on the x and y hash, so the components do
    // not play interchangeable parts.
    return h ^ (std::hash<int>{}(v.z) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
  }
};
