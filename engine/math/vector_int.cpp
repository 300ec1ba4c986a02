#include "engine/math/vector_int.hpp"

#include <cmath>

#include "engine/core/errors.hpp"
#include "engine/math/scalar.hpp"

namespace eng {

int Vector2Int::operator[](int i) const {
  switch (i) {
    case 0: return x;
    case 1: return y;
    default: throw ArgumentOutOfRange("Vector2Int index must be 0 or 1");
  }
}

int& Vector2Int::operator[](int i) {
  switch (i) {
    case 0: return x;
    case 1: return y;
    default: throw ArgumentOutOfRange("Vector2Int index must be 0 or 1");
  }
}

float Vector2Int::magnitude() const noexcept { return std::sqrt(static_cast<float>(sqrMagnitude())); }
float Vector2Int::Distance(Vector2Int a, Vector2Int b) noexcept { return (a - b).magnitude(); }

void Vector2Int::Clamp(Vector2Int min, Vector2Int max) noexcept {
  x = Mathf::Clamp(x, min.x, max.x);
  y = Mathf::Clamp(y, min.y, max.y);
}

Vector2Int Vector2Int::FloorToInt(Vector2 v) noexcept { return {FloorToIntSaturated(v.x), FloorToIntSaturated(v.y)}; }
Vector2Int Vector2Int::CeilToInt(Vector2 v) noexcept { return {CeilToIntSaturated(v.x), CeilToIntSaturated(v.y)}; }
Vector2Int Vector2Int::RoundToInt(Vector2 v) noexcept { return {RoundToIntHalfEven(v.x), RoundToIntHalfEven(v.y)}; }
Vector2Int Vector2Int::TruncToInt(Vector2 v) noexcept { return {ToInt(v.x), ToInt(v.y)}; }

Vector2Int operator/(Vector2Int a, int s) { return {CheckedDiv(a.x, s), CheckedDiv(a.y, s)}; }

int Vector3Int::operator[](int i) const {
  switch (i) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw ArgumentOutOfRange("Vector3Int index must be 0, 1 or 2");
  }
}

int& Vector3Int::operator[](int i) {
  switch (i) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw ArgumentOutOfRange("Vector3Int index must be 0, 1 or 2");
  }
}

float Vector3Int::magnitude() const noexcept { return std::sqrt(static_cast<float>(sqrMagnitude())); }
float Vector3Int::Distance(Vector3Int a, Vector3Int b) noexcept { return (a - b).magnitude(); }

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
Vector3Int Vector3Int::RoundToInt(Vector3 v) noexcept {
  return {RoundToIntHalfEven(v.x), RoundToIntHalfEven(v.y), RoundToIntHalfEven(v.z)};
}
Vector3Int Vector3Int::TruncToInt(Vector3 v) noexcept { return {ToInt(v.x), ToInt(v.y), ToInt(v.z)}; }

Vector3Int operator/(Vector3Int a, int s) { return {CheckedDiv(a.x, s), CheckedDiv(a.y, s), CheckedDiv(a.z, s)}; }

}  // namespace eng
