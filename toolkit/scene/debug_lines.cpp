/*
 * Draws wireframes by reducing every shape to calls of Line. Sphere, Capsule, Cylinder and Cube
 * only build a radius and height profile and hand it to Rm, which gets its rings from RmPnts; Road
 * does the same with RoadPnts. Those rings come back already mapped by tf, so tf must not be
 * applied to them again.
 */
#include "toolkit/scene/debug_lines.hpp"

#include <cstddef>
#include <vector>

#include "engine/render/debug_draw.hpp"

namespace Velmor::Dbg {

void Line(eng::Vector3 a, eng::Vector3 b, eng::Color c, float dur, bool depthTest) {
  eng::DebugDraw::Line(a, b, c, dur, depthTest);
}

void Ray(eng::Vector3 a, eng::Vector3 dir, eng::Color c, float dur, bool depthTest) {
  eng::DebugDraw::Ray(a, dir, c, dur, depthTest);
}

void Crv(const Tf& tf, std::span<const eng::Vector3> pnts, eng::Color c, float dur) {
  for (std::size_t i = 1; i < pnts.size(); ++i) Line(tf.Pnt(pnts[i - 1]), tf.Pnt(pnts[i]), c, dur);
}

void Rm(const Tf& tf, std::span<const eng::Vector2> pnts, int seg, eng::Color c, float dur) {
  const auto rings = Velmor::Crv::RmPnts(tf, pnts, seg);
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const auto& ring = rings[i];
    for (std::size_t j = 0; j < ring.size(); ++j) {
      // The modulo closes the ring. The meridian below can reuse j because RmPnts gives every ring
      // the same number of points.
      Line(ring[j], ring[(j + 1) % ring.size()], c, dur);
      if (i + 1 < rings.size()) Line(ring[j], rings[i + 1][j], c, dur);
    }
  }
}

void Sphere(const Tf& tf, int seg, int ring, eng::Color c, float dur) {
  Rm(tf, Velmor::Crv::AngPnts({0, 0}, ring, 0.5f, -90, 180, true, true), seg, c, dur);
}

void Capsule(const Tf& tf, int seg, int ring, float r, float h, eng::Color c, float dur) {
  const float k = h / 2;
  // The arc centres lie r inside each end: r = 0.5 and h = 2 put them at -0.5 and 0.5. The lower
  // arc ends and the upper one starts at radius r, so Rm's meridians between them form the
  // straight side.
  std::vector<eng::Vector2> profile = Velmor::Crv::AngPnts({0, r - k}, ring, r, -90, 90, true, true);
  const auto upper = Velmor::Crv::AngPnts({0, k - r}, ring, r, 0, 90, true, true);
  profile.insert(profile.end(), upper.begin(), upper.end());
  Rm(tf, profile, seg, c, dur);
}

void Cylinder(const Tf& tf, int seg, float rd, float ru, float h, eng::Color c, float dur) {
  // The radius 0 at both ends collapses those rings onto the axis, which turns their meridians
  // into spokes.
  const eng::Vector2 profile[] = {{0, -h / 2}, {rd, -h / 2}, {ru, h / 2}, {0, h / 2}};
  Rm(tf, profile, seg, c, dur);
}

void Cube(const Tf& tf, eng::Vector3 sz, eng::Color c, float dur) {
  // Half the diagonal of a unit square: four ring points at this radius are 1 apart.
  const eng::Vector2 profile[] = {{0.70710677f, -0.5f}, {0.70710677f, 0.5f}};
  Rm(tf * Tf::RS(eng::Vector3(0, 45, 0), sz), profile, 4, c, dur);
}

void Road(const Tf& tf, std::span<const eng::Vector3> pnts, std::span<const eng::Vector2> data, bool isLoop,
          RoadCrtDirTp tp, eng::Color c, float dur) {
  const auto rings = Velmor::Crv::RoadPnts(tf, pnts, data, isLoop, tp);
  const std::size_t n = pnts.size();
  const std::size_t m = data.size();
  // A loop also joins the last section to the first. With an empty path n - 1 wraps, but the outer
  // loop then never runs.
  const std::size_t bound = isLoop ? n : n - 1;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < m; ++j) {
      if (i < bound) Line(rings[i][j], rings[(i + 1) % n][j], c, dur);
      Line(rings[i][j], rings[i][(j + 1) % m], c, dur);
    }
  }
}

}  // namespace Velmor::Dbg
