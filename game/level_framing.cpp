/*
 * Works out a camera position and tilt by geometry alone, keeping no state between calls.
 * FrameLevel drives the rest: it fits a position for the given rotation, tests each head against
 * the walls in front of it and, while one is hidden, tilts a degree and fits again. A fit treats
 * the two view axes separately at a trial distance and searches for the shortest distance at which
 * both have room. MeshBounds stands apart and yields world boxes of the type the walls are passed
 * in.
 */
#include "game/level_framing.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/scalar.hpp"
#include "engine/render/mesh_holder.hpp"

namespace {

constexpr float nearest = 1.0f;  // no point closer in front of the camera than this

// The interval of offsets along one camera axis that keeps every point's view coordinate in [lo, hi] at
// distance d; empty when low > high.
struct Span {
  float low;
  float high;
};

// A point shows at (along - offset) / (tanHalf * depth), which must lie in lo..hi; solved for the
// offset, each point gives one interval and the span is their intersection. With along 0, depth
// 10, tanHalf 1 and limits of -0.92 and 0.92, the offset may run from -9.2 to 9.2. The depths must
// be positive, which the lower bound in FitPosition ensures.
Span AxisSpan(std::span<const eng::Vector3> local, int axis, float tanHalf, float lo, float hi, float d) {
  Span s{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  for (const eng::Vector3& p : local) {
    const float along = axis == 0 ? p.x : p.y;
    const float depth = p.z + d;
    s.low = std::max(s.low, along - hi * tanHalf * depth);
    s.high = std::min(s.high, along - lo * tanHalf * depth);
  }
  return s;
}

}  // namespace

eng::Bounds MeshBounds(const eng::Ref<eng::Transform>& t) {
  bool any = false;
  eng::Bounds box(t->Position(), eng::Vector3::zero);
  for (const auto& holder : t->GetSceneObject()->GetComponentsInChildren<eng::MeshHolder>()) {
    if (!holder->SharedMesh()) continue;
    const eng::Bounds& local = holder->SharedMesh()->GetBounds();
    const auto holderTf = holder->GetSceneObject()->GetTransform();
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of corner pick the signs: 5 is binary 101 and gives +x, -y, +z. All eight
      // corners are needed because a rotated mesh can have its extreme at any of them.
      const eng::Vector3 sign(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f);
      const eng::Vector3 world = holderTf->TransformPoint(local.center + eng::Vector3::Scale(local.extents, sign));
      // The first corner replaces the starting box; otherwise t's own position would stretch the
      // result.
      if (!any) box = eng::Bounds(world, eng::Vector3::zero);
      box.Encapsulate(world);
      any = true;
    }
  }
  return box;
}

eng::Vector3 FitPosition(eng::Quaternion rotation, float fov, float aspect, std::span<const eng::Vector3> points,
                         const FreeView& view) {
  if (points.empty()) return eng::Vector3::zero;
  eng::Vector3 centre = eng::Vector3::zero;
  for (const eng::Vector3& p : points) centre += p;
  centre /= static_cast<float>(points.size());
  // Points are taken relative to their centre and turned into camera axes, so distance is simply
  // added to z.
  const eng::Quaternion toLocal = eng::Quaternion::Inverse(rotation);
  std::vector<eng::Vector3> local;
  local.reserve(points.size());
  float closest = std::numeric_limits<float>::max();
  for (const eng::Vector3& p : points) {
    local.push_back(toLocal * (p - centre));
    closest = std::min(closest, local.back().z);
  }
  const float tanY = std::tan(fov * 0.5f * eng::Mathf::Deg2Rad);
  const float tanX = tanY * aspect;
  // Viewport fractions as -1..1; the free view holds the view's centre, so both spans widen with distance.
  const float x0 = 2 * view.xMin - 1, x1 = 2 * view.xMax - 1, y0 = 2 * view.yMin - 1, y1 = 2 * view.yMax - 1;
  auto fits = [&](float d) {
    const Span a = AxisSpan(local, 0, tanX, x0, x1, d);
    const Span b = AxisSpan(local, 1, tanY, y0, y1, d);
    return a.low <= a.high && b.low <= b.high;
  };
  // At this distance the closest point has a depth of exactly nearest: a closest z of -4 gives 5,
  // and -4 + 5 = 1.
  float lo = nearest - closest;
  float hi = std::max(lo, 1.0f);
  // Doubles until the points fit; the limit of 64 ends the loop for a free view with no width or
  // height, which fits at no distance.
  for (int i = 0; i < 64 && !fits(hi); ++i) hi *= 2;
  // Halves the gap between too near and far enough. hi moves only to distances that fit, so the
  // result is taken from hi and not from the last mid.
  for (int i = 0; i < 50; ++i) {
    const float mid = (lo + hi) * 0.5f;
    (fits(mid) ? hi : lo) = mid;
  }
  const Span a = AxisSpan(local, 0, tanX, x0, x1, hi);
  const Span b = AxisSpan(local, 1, tanY, y0, y1, hi);
  // The middle of each span shares out the spare room evenly on the axis that did not set the
  // distance.
  const eng::Vector3 offset((a.low + a.high) * 0.5f, (b.low + b.high) * 0.5f, -hi);
  return centre + rotation * offset;
}

bool InSight(eng::Vector3 eye, eng::Vector3 point, std::span<const eng::Bounds> walls) {
  const eng::Vector3 toPoint = point - eye;
  const float length = toPoint.magnitude();
  // Eye and point coincide, so there is no direction to cast along.
  if (length <= 0) return true;
  const eng::Ray ray(eye, toPoint);
  for (const eng::Bounds& wall : walls) {
    float distance = 0;
    // A wall hit beyond the point does not hide it.
    if (wall.IntersectRay(ray, distance) && distance < length) return false;
  }
  return true;
}

CameraPlace FrameLevel(eng::Quaternion rotation, float fov, float aspect, std::span<const eng::Vector3> points,
                       std::span<const eng::Vector3> heads, std::span<const eng::Bounds> walls,
                       const FreeView& view) {
  const eng::Vector3 right = rotation * eng::Vector3::right;
  // Along the ground towards where the camera looks; a wall wholly nearer than a head along it is in front.
  const eng::Vector3 ahead = eng::Vector3::Cross(right, eng::Vector3::up);
  // The box's furthest reach along ahead: centre 4 and half depth 0.5 give 4.5, so the wall is in
  // front of a head at 5 but not of one at 4.2.
  auto farEdge = [&ahead](const eng::Bounds& box) {
    return eng::Vector3::Dot(box.center, ahead) + std::abs(box.extents.x * ahead.x) + std::abs(box.extents.z * ahead.z);
  };
  // Sorted once, before the loop: tilting about right leaves right and ahead unchanged.
  std::vector<std::vector<eng::Bounds>> inFront(heads.size());
  for (std::size_t i = 0; i < heads.size(); ++i)
    for (const eng::Bounds& wall : walls)
      if (farEdge(wall) < eng::Vector3::Dot(heads[i], ahead)) inFront[i].push_back(wall);
  CameraPlace place{FitPosition(rotation, fov, aspect, points, view), rotation};
  for (int step = 0; step < 90; ++step) {
    bool seen = true;
    for (std::size_t i = 0; i < heads.size() && seen; ++i) seen = InSight(place.position, heads[i], inFront[i]);
    const eng::Vector3 forward = place.rotation * eng::Vector3::forward;
    // Stops within about 2.6 degrees of straight down, even if a head is still hidden; the last
    // place is then returned.
    if (seen || forward.y <= -0.999f) break;
    place.rotation = eng::Quaternion::AngleAxis(1.0f, right) * place.rotation;
    // The old position was fitted to the old rotation, so each tilt needs a new fit before the
    // next sight test.
    place.position = FitPosition(place.rotation, fov, aspect, points, view);
  }
  return place;
}
