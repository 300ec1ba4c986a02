/*
 * Implements the parts of the integer vectors that need more than inline integer arithmetic.
 * Indexing goes through one constant table of member pointers per type, shared by the reading and
 * the writing operator. Lengths are computed from the integer sum of squares, float input is
 * converted one component at a time by the scalar helpers, and division is delegated to a checked
 * helper for each component.
 */
#include "engine/math/vector_int.hpp"

#include <cmath>

#include "engine/math/indexed_members.hpp"
#include "engine/math/scalar.hpp"

namespace eng {

namespace {
// The order of the pointers defines the index: 0 is x, 1 is y. The text is the message for an
// index outside that range.
constexpr detail::IndexedMembers<Vector2Int, int, 2> components2{{&Vector2Int::x, &Vector2Int::y},
                                                                 "Vector2Int index must be 0 or 1"};
}  // namespace

int Vector2Int::operator[](int i) const { return components2.Of(*this, i); }
int& Vector2Int::operator[](int i) { return components2.Of(*this, i); }

// The squares are summed as int and converted to float only for the root: (3, 4) gives 25, then 5.
float Vector2Int::magnitude() const noexcept { return std::sqrt(static_cast<float>(sqrMagnitude())); }
float Vector2Int::Distance(Vector2Int a, Vector2Int b) noexcept { return (a - b).magnitude(); }

// Changes this vector in place, unlike the static Min and Max, which return a new one.
void Vector2Int::Clamp(Vector2Int min, Vector2Int max) noexcept {
  x = Mathf::Clamp(x, min.x, max.x);
  y = Mathf::Clamp(y, min.y, max.y);
}

// The four conversions differ on fractions: -1.5 gives -2 by floor, -1 by ceil, -2 by rounding
// half to even and -1 by truncation.
Vector2Int Vector2Int::FloorToInt(Vector2 v) noexcept { return {FloorToIntSaturated(v.x), FloorToIntSaturated(v.y)}; }
Vector2Int Vector2Int::CeilToInt(Vector2 v) noexcept { return {CeilToIntSaturated(v.x), CeilToIntSaturated(v.y)}; }
Vector2Int Vector2Int::RoundToInt(Vector2 v) noexcept { return {RoundToIntHalfEven(v.x), RoundToIntHalfEven(v.y)}; }
Vector2Int Vector2Int::TruncToInt(Vector2 v) noexcept { return {ToInt(v.x), ToInt(v.y)}; }

// Not noexcept, since CheckedDiv can raise. Braced initialisers are evaluated left to right, so a
// failure in x is raised before y is tried.
Vector2Int operator/(Vector2Int a, int s) { return {CheckedDiv(a.x, s), CheckedDiv(a.y, s)}; }

namespace {
constexpr detail::IndexedMembers<Vector3Int, int, 3> components3{{&Vector3Int::x, &Vector3Int::y, &Vector3Int::z},
                                                                 "Vector3Int index must be 0, 1 or 2"};
}  // namespace

int Vector3Int::operator[](int i) const { return components3.Of(*this, i); }
int& Vector3Int::operator[](int i) { return components3.Of(*this, i); }

float Vector3Int::magnitude() const noexcept { return std::sqrt(static_cast<float>(sqrMagnitude())); }
float Vector3Int::Distance(Vector3Int a, Vector3Int b) noexcept { return (a - b).magnitude(); }

// The three axes are independent, so a point outside the box lands on its nearest face, edge or
// corner.
void Vector3Int::Clamp(Vector3Int min, Vector3Int max) noexcept {
  x = Mathf::Clamp(x, min.x, max.x);
  y = Mathf::Clamp(y, min.y, max.y);
  z = Mathf::Clamp(z, min.z, max.z);
}

Vector3Int Vector3Int::FloorToInt(Vector3 v) noexcept {
  return {FloorToIntSaturated(v.x), FloorToIntSaturated(v.y), FloorToIntSaturated(v.z)};
}
Vector3Int Vector3Int::CeilToInt(Vector3 v) noexcept {
  return {CeilToIntSaturated(v.x), CeilToIntSaturated(v.y), CeilToIntSaturated(v.z)};
}
// Ties go to the even neighbour: (0.5, 1.5, 2.5) becomes (0, 2, 2).
Vector3Int Vector3Int::RoundToInt(Vector3 v) noexcept {
  return {RoundToIntHalfEven(v.x), RoundToIntHalfEven(v.y), RoundToIntHalfEven(v.z)};
}
Vector3Int Vector3Int::TruncToInt(Vector3 v) noexcept { return {ToInt(v.x), ToInt(v.y), ToInt(v.z)}; }

Vector3Int operator/(Vector3Int a, int s) { return {CheckedDiv(a.x, s), CheckedDiv(a.y, s), CheckedDiv(a.z, s)}; }

}  // namespace eng
