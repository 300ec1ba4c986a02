#pragma once
// Axis-aligned 3D box: center and extents (half the size). `==` is the vectors' approximate one.
#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

struct Bounds {
  Vector3 center{};
  Vector3 extents{};

  constexpr Bounds() = default;
  // center and full size.
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 size() const noexcept { return extents * 2.0f; }
  constexpr Vector3 min() const noexcept { return center - extents; }
  constexpr Vector3 max() const noexcept { return center + extents; }
  constexpr void SetSize(Vector3 s) noexcept { extents = s * 0.5f; }
  constexpr void SetMinMax(Vector3 mn, Vector3 mx) noexcept {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
  }

  // Grows the box to hold point / other.
  void Encapsulate(Vector3 point) noexcept;
  void Encapsulate(const Bounds& other) noexcept;
  // Grows the size by amount on every axis (extents by amount / 2).
  void Expand(float amount) noexcept;
  void Expand(Vector3 amount) noexcept;
  // Faces included.
  bool Contains(Vector3 point) const noexcept;
  // Touching faces count as intersecting.
  bool Intersects(const Bounds& other) const noexcept;
  // Slab test: true when the ray meets the box; distance is the distance along the ray to the
  // entry point (0 when the origin lies inside), left unchanged on a miss.
  bool IntersectRay(const Ray& ray, float& distance) const noexcept;
  bool IntersectRay(const Ray& ray) const noexcept;
  // The point of the box nearest to point (point itself when inside), and its squared distance.
  Vector3 ClosestPoint(Vector3 point) const noexcept;
  float SqrDistance(Vector3 point) const noexcept;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) noexcept {
  return a.center == b.center && a.extents == b.extents;
}

}  // namespace eng
