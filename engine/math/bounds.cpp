/*
 * Grows and queries axis-aligned boxes through their min and max corners, which are recomputed
 * from center and extents on each call. Encapsulate merges corners and hands them to SetMinMax, so
 * the center moves, while Expand changes only the extents.
 */
#include "engine/math/bounds.hpp"

#include <cmath>
#include <limits>

namespace eng {

void Bounds::Encapsulate(Vector3 point) noexcept { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) noexcept {
  SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

void Bounds::Expand(float amount) noexcept {
  const float h = amount * 0.5f;
  extents += Vector3{h, h, h};
}

void Bounds::Expand(Vector3 amount) noexcept { extents += amount * 0.5f; }

bool Bounds::Contains(Vector3 p) const noexcept {
  const Vector3 mn = min(), mx = max();
  return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

bool Bounds::Intersects(const Bounds& o) const noexcept {
  const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const noexcept {
  const Vector3 o = ray.origin(), d = ray.direction(), mn = min(), mx = max();
  // The interval [tNear, tFar] starts as the whole line and each axis narrows it. From x = -5
  // along +x, a box spanning -1 to 1 gives 4 to 6, so distance becomes 4.
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float oa = o[axis], da = d[axis], lo = mn[axis], hi = mx[axis];
    // A ray parallel to this pair of faces can't be divided by da; it misses unless its origin
    // lies between them.
    if (da == 0.0f) {
      if (oa < lo || oa > hi) return false;
      continue;
    }
    float t0 = (lo - oa) / da;
    float t1 = (hi - oa) / da;
    if (t0 > t1) {
      const float t = t0;
      t0 = t1, t1 = t;
    }
    if (t0 > tNear) tNear = t0;
    if (t1 < tFar) tFar = t1;
    // An empty interval means the slabs don't overlap; a negative tFar puts the box behind the
    // origin.
    if (tNear > tFar || tFar < 0.0f) return false;
  }
  distance = tNear > 0.0f ? tNear : 0.0f;
  return true;
}

bool Bounds::IntersectRay(const Ray& ray) const noexcept {
  float d = 0.0f;
  return IntersectRay(ray, d);
}

Vector3 Bounds::ClosestPoint(Vector3 p) const noexcept { return Vector3::Min(Vector3::Max(p, min()), max()); }

float Bounds::SqrDistance(Vector3 p) const noexcept { return (ClosestPoint(p) - p).sqrMagnitude(); }

}  // namespace eng
