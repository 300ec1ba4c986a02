/*
 * Samples Bezier and Catmull-Rom curves into point lists and can respace them evenly. The
 * Catmull-Rom forms stack: one adds guide points, the next slides a four-point window along the
 * list, and CrPos evaluates each inner point. The overloads taking spc pass the finished samples
 * to PntsSameDis, so smt or n sets how closely the curve is followed and spc the spacing.
 */
#include <cstddef>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/scene/curves.hpp"
#include "toolkit/values/checked_index.hpp"
#include "toolkit/values/vector3_helpers.hpp"

namespace Velmor::Crv {

std::vector<eng::Vector3> PntsSameDis(std::span<const eng::Vector3> pnts, float dis) {
  // Written as a negation so that NaN is rejected too.
  if (!(dis > 0.0f)) throw eng::ArgumentError("Crv.PntsSameDis: the spacing must be above 0");
  std::vector<eng::Vector3> result;
  if (pnts.empty()) return result;
  eng::Vector3 a = pnts[0];
  result.push_back(a);
  for (std::size_t k = 1; k < pnts.size(); ++k) {
    const eng::Vector3 v = pnts[k];
    // a stays behind when a vertex is within dis, so spacing carries across corners. Points at x =
    // 0 and 1 with dis = 0.4 give 0, 0.4, 0.8 and then the end point 1.
    while (eng::Vector3::Distance(a, v) > dis) {
      const eng::Vector3 moved = V3::Move(a, v, dis);
      // At large coordinates a small step can round away entirely; without this exit the loop
      // would never end.
      if (eng::Vector3::ExactlyEqual(moved, a)) break;
      a = moved;
      result.push_back(a);
    }
  }
  result.push_back(pnts.back());
  return result;
}

std::vector<eng::Vector3> BzrCrv(std::span<const eng::Vector3> pnts, int n) {
  std::vector<eng::Vector3> result;
  for (int i = 0; i <= n; ++i) result.push_back(V3::Lerp(static_cast<float>(i) / static_cast<float>(n), pnts));
  return result;
}

std::vector<eng::Vector3> BzrCrv(std::span<const eng::Vector3> pnts, int n, float spc) {
  return PntsSameDis(BzrCrv(pnts, n), spc);
}

eng::Vector3 CrPos(eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2, eng::Vector3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  // The slope is (p2 - p0) / 2 at p1 and (p3 - p1) / 2 at p2, so neighbouring segments join
  // smoothly.
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (-p0 + p1 * 3.0f - p2 * 3.0f + p3) * t3) *
         0.5f;
}

std::vector<eng::Vector3> Crs(eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2, eng::Vector3 p3, int smt,
                              bool isStaIn, bool isEndIn) {
  std::vector<eng::Vector3> result;
  if (isStaIn) result.push_back(p1);
  for (int i = 1; i < smt; ++i) {
    result.push_back(CrPos(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(smt)));
  }
  if (isEndIn) result.push_back(p2);
  return result;
}

std::vector<eng::Vector3> Crs(std::span<const eng::Vector3> pnts, int smt) {
  std::vector<eng::Vector3> result;
  if (pnts.size() < 4) return result;
  for (std::size_t i = 0; i + 3 < pnts.size(); ++i) {
    // Only the first segment emits its start, because each later one starts on the previous end.
    // Five points with smt = 4 give 5 + 4 = 9 points.
    const auto seg = Crs(pnts[i], pnts[i + 1], pnts[i + 2], pnts[i + 3], smt, i == 0, true);
    result.insert(result.end(), seg.begin(), seg.end());
  }
  return result;
}

std::vector<eng::Vector3> Crs(std::span<const eng::Vector3> pnts, int smt, CrsTp tp, eng::Vector3 sta,
                              eng::Vector3 end) {
  if (tp == CrsTp::None) return Crs(pnts, smt);
  std::vector<eng::Vector3> guided;
  guided.reserve(pnts.size() + 3);
  const long long last = static_cast<long long>(pnts.size()) - 1;
  switch (tp) {
    case CrsTp::StaEnd:
      // Mirrors the second point through the first: 0 and 1 give a guide at -1.
      guided.push_back(ItemAt(pnts, 0) * 2.0f - ItemAt(pnts, 1));
      guided.insert(guided.end(), pnts.begin(), pnts.end());
      guided.push_back(pnts[last] * 2.0f - pnts[last - 1]);
      break;
    case CrsTp::StaEndAdd:
      guided.push_back(sta);
      guided.insert(guided.end(), pnts.begin(), pnts.end());
      guided.push_back(end);
      break;
    default:
      // Wrapping one point before and two after makes the curve run from pnts[0] through all
      // points back to pnts[0].
      guided.push_back(ItemAt(pnts, last));
      guided.insert(guided.end(), pnts.begin(), pnts.end());
      guided.push_back(pnts[0]);
      guided.push_back(ItemAt(pnts, 1));
      break;
  }
  return Crs(guided, smt);
}

std::vector<eng::Vector3> Crs(std::span<const eng::Vector3> pnts, int smt, float spc, CrsTp tp, eng::Vector3 sta,
                              eng::Vector3 end) {
  return PntsSameDis(Crs(pnts, smt, tp, sta, end), spc);
}

}  // namespace Velmor::Crv
