/*
 * Builds circles, stars, lathe surfaces, spirals and roads from angles and 2D profiles. The forms
 * of AngPnts, StarPnts, RmPnts and SpiralPnts that return new lists just call the forms that fill
 * a caller's list. Of those, AngPnts and StarPnts append, while RmPnts and SpiralPnts overwrite
 * the rings they need. The ring builders compute each point in local space and pass it through a
 * PointMap last, so their results are already transformed.
 */
#include <algorithm>
#include <cstddef>

#include "toolkit/scene/curves.hpp"
#include "toolkit/values/checked_index.hpp"
#include "toolkit/values/scalar_trig.hpp"
#include "toolkit/values/vector3_extensions.hpp"

namespace Velmor::Crv {

eng::Vector2 AngV2(float ang, float r) { return {M::Cos(ang) * r, M::Sin(ang) * r}; }

eng::Vector3 AngV3(float ang, float r, float y) { return {M::Cos(ang) * r, y, M::Sin(ang) * r}; }

// k is the distance from the Y axis: with r = 3 and r2 = 1, angY = 0 gives 4 on the outer rim and
// angY = 180 gives 2 on the inner one.
eng::Vector3 AngRr(float angXz, float angY, float r, float r2, float y) {
  const float k = r + r2 * M::Cos(angY);
  return {k * M::Cos(angXz), y + r2 * M::Sin(angY), k * M::Sin(angXz)};
}

std::vector<eng::Vector2> AngPnts(eng::Vector2 pos, int seg, float r, float staAng, float ang, bool isStaIn,
                                  bool isEndIn) {
  std::vector<eng::Vector2> result;
  AngPnts(result, pos, seg, r, staAng, ang, isStaIn, isEndIn);
  return result;
}

void AngPnts(std::vector<eng::Vector2>& out, eng::Vector2 pos, int seg, float r, float staAng, float ang, bool isStaIn,
             bool isEndIn) {
  // The step stays ang / seg whichever ends are kept. With seg = 4, staAng = -90 and ang = 180,
  // both flags give -90, -45, 0, 45, 90; over a full 360 degrees isEndIn repeats the start point.
  const int end = seg + (isEndIn ? 1 : 0);
  for (int i = isStaIn ? 0 : 1; i < end; ++i) {
    out.push_back(pos + AngV2(staAng + static_cast<float>(i) * ang / static_cast<float>(seg), r));
  }
}

std::vector<eng::Vector2> StarPnts(int seg, float r, float r2) {
  std::vector<eng::Vector2> result;
  StarPnts(result, seg, r, r2);
  return result;
}

void StarPnts(std::vector<eng::Vector2>& out, int seg, float r, float r2) {
  for (int i = 0; i < 2 * seg; ++i) {
    const float ang = static_cast<float>(i) * 360.0f / static_cast<float>(2 * seg);
    out.push_back(AngV2(ang, i % 2 == 0 ? r : r2));
  }
}

namespace {

// Tf::Pnt with the record's rotation computed once.
class PointMap {
 public:
  explicit PointMap(const Tf& tf) : p_(tf->p), q_(tf.q()), s_(tf->s) {}
  // Scale, then rotate, then move: with unequal scales, rotating first would stretch points along
  // the wrong axes.
  eng::Vector3 operator()(eng::Vector3 v) const { return p_ + q_ * eng::Vector3::Scale(s_, v); }

 private:
  eng::Vector3 p_;
  eng::Quaternion q_;
  eng::Vector3 s_;
};

}  // namespace

std::vector<std::vector<eng::Vector3>> RmPnts(const Tf& tf, std::span<const eng::Vector2> profile, int seg) {
  std::vector<std::vector<eng::Vector3>> rings;
  RmPnts(rings, tf, profile, seg);
  return rings;
}

std::span<const std::vector<eng::Vector3>> RmPnts(std::vector<std::vector<eng::Vector3>>& out, const Tf& tf,
                                                  std::span<const eng::Vector2> profile, int seg) {
  const PointMap map(tf);
  // AngV3 of every ring's angles, as (cos, sin).
  thread_local std::vector<eng::Vector2> turns;
  // The buffer outlives the call to keep its capacity, so the previous call's angles must be
  // cleared first.
  turns.clear();
  for (int j = 0; j < seg; ++j) turns.push_back(AngV2(static_cast<float>(j) * 360.0f / static_cast<float>(seg), 1.0f));
  // out is never shrunk: rings past profile.size() keep older points, so callers must read the
  // returned span, which holds only until out is resized.
  if (out.size() < profile.size()) out.resize(profile.size());
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const eng::Vector2 v = profile[i];
    std::vector<eng::Vector3>& ring = out[i];
    ring.clear();
    for (const eng::Vector2 turn : turns) ring.push_back(map(eng::Vector3(turn.x * v.x, v.y, turn.y * v.x)));
  }
  return {out.data(), profile.size()};
}

eng::Vector3 SpiralPnt(float f, eng::Vector2 v, float l, float r1, float r2, float h, bool isRh, bool isRound) {
  const float s = isRh ? 1.0f : -1.0f;
  const float angle = -s * 360.0f * l * f;
  // With isRound the sign of the profile's x follows the hand: halfway from r1 = 1 to r2 = 3 with
  // v.x = 0.2, isRh gives 1.8 and the other hand 2.2.
  const float radius = r1 + (r2 - r1) * f + v.x * (isRound ? -s : 1.0f);
  return AngV3(angle, radius, v.y + f * h);
}

std::vector<std::vector<eng::Vector3>> SpiralPnts(const Tf& tf, std::span<const eng::Vector2> profile, int seg, float l,
                                                  float r1, float r2, float h, bool isRh, bool isRound) {
  std::vector<std::vector<eng::Vector3>> rings;
  SpiralPnts(rings, tf, profile, seg, l, r1, r2, h, isRh, isRound);
  return rings;
}

std::span<const std::vector<eng::Vector3>> SpiralPnts(std::vector<std::vector<eng::Vector3>>& out, const Tf& tf,
                                                      std::span<const eng::Vector2> profile, int seg, float l, float r1,
                                                      float r2, float h, bool isRh, bool isRound) {
  const PointMap map(tf);
  const auto count = static_cast<std::size_t>(std::max(seg + 1, 0));
  if (out.size() < count) out.resize(count);
  for (int i = 0; i <= seg; ++i) {
    // Dividing by seg requires seg >= 1; the last ring then has f = 1 exactly.
    const float f = static_cast<float>(i) / static_cast<float>(seg);
    std::vector<eng::Vector3>& ring = out[static_cast<std::size_t>(i)];
    ring.clear();
    for (const eng::Vector2 v : profile) ring.push_back(map(SpiralPnt(f, v, l, r1, r2, h, isRh, isRound)));
  }
  return {out.data(), count};
}

namespace {

// The travel direction at point i of n (last = n - 1).
eng::Vector3 RoadDir(std::span<const eng::Vector3> p, std::size_t i, bool isLoop, RoadCrtDirTp tp) {
  const std::size_t n = p.size();
  const std::size_t last = n - 1;
  const bool acrossNeighbours = tp == RoadCrtDirTp::PrvNxt || tp == RoadCrtDirTp::PrvNxtAvg;
  if (!acrossNeighbours) {
    if (i < last) return p[i + 1] - p[i];
    return isLoop ? p[0] - p[last] : p[last] - ItemAt(p, static_cast<long long>(last) - 1);
  }
  // This is the mean of the two adjoining segments, so its length stays comparable with the single
  // segments used at open ends. Adding n first keeps the unsigned index from wrapping at i = 0.
  if (isLoop) return (p[(i + 1) % n] - p[(i + n - 1) % n]) * 0.5f;
  if (i == 0) return ItemAt(p, 1) - p[0];
  if (i == last) return p[last] - p[last - 1];
  return (p[i + 1] - p[i - 1]) * 0.5f;
}

}  // namespace

std::vector<std::vector<eng::Vector3>> RoadPnts(const Tf& tf, std::span<const eng::Vector3> path,
                                                std::span<const eng::Vector2> section, bool isLoop,
                                                RoadCrtDirTp tp) {
  const PointMap map(tf);
  std::vector<std::vector<eng::Vector3>> rings;
  const bool isAvg = tp == RoadCrtDirTp::NxtAvg || tp == RoadCrtDirTp::PrvNxtAvg;
  eng::Vector3 side = eng::Vector3::zero;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const eng::Vector3 d = RoadDir(path, i, isLoop, tp);
    const eng::Vector3 acc = isAvg ? side : eng::Vector3::zero;
    // A quarter turn of d round Y without its height, so sections stay upright on slopes: d = (0,
    // 0, 1) gives (1, 0, 0). In the Avg modes the previous unit side is added to an unnormalised
    // d, so longer steps follow the new direction more closely, and rings must be built in path
    // order.
    side = ExtV3::Nor(acc + eng::Vector3(d.z, 0.0f, -d.x));
    std::vector<eng::Vector3> ring;
    ring.reserve(section.size());
    for (const eng::Vector2 c : section) {
      ring.push_back(map(path[i] + side * c.x + eng::Vector3(0.0f, c.y, 0.0f)));
    }
    rings.push_back(std::move(ring));
  }
  return rings;
}

}  // namespace Velmor::Crv
