#pragma once
// Crv: point sets for meshes, gizmos and paths. Angles in degrees; 2D circles lie in the XY plane
// (x = cos, y = sin), 3D circles in the XZ plane around Y (x = cos, z = sin). Every operation returns
// new lists; PntDatas alone pads the caller's shorter lists in place.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/text.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/data/curve_point.hpp"
#include "toolkit/data/transform_record.hpp"

// Guide points added before a Catmull-Rom spline.
enum class CrsTp { None = 0, StaEnd = 1, StaEndAdd = 2, Loop = 3 };
// How a path follower makes its path from its points.
enum class PntTp { None = 0, BzrCrv = 1, Crs = 2 };

namespace Velmor {

// Texture coordinates of PntDatas: arc length, face count, corner parameter.
enum class UvTp { Dis = 0, Fc = 1, Cor = 2 };
// Travel direction of a road ring: to the next point, or across the neighbours; Avg adds the previous side.
enum class RoadCrtDirTp { Nxt = 0, NxtAvg = 1, PrvNxt = 2, PrvNxtAvg = 3 };

using PntDataList = std::vector<PntData>;

namespace Crv {

// (cos ang * r, sin ang * r).
eng::Vector2 AngV2(float ang, float r);
// (cos ang * r, y, sin ang * r).
eng::Vector3 AngV3(float ang, float r, float y);
// Torus point: k = r + r2 * cos angY, then (k * cos angXz, y + r2 * sin angY, k * sin angXz).
eng::Vector3 AngRr(float angXz, float angY, float r, float r2, float y);
// pos + AngV2(staAng + i * ang / seg, r) for i from (isStaIn ? 0 : 1) while i < seg + (isEndIn ? 1 : 0).
std::vector<eng::Vector2> AngPnts(eng::Vector2 pos, int seg, float r, float staAng, float ang, bool isStaIn,
                                  bool isEndIn);
// The same appended to out.
void AngPnts(std::vector<eng::Vector2>& out, eng::Vector2 pos, int seg, float r, float staAng, float ang, bool isStaIn,
             bool isEndIn);
// 2 * seg points alternating radius r (even, the first at angle 0) and r2 (odd).
std::vector<eng::Vector2> StarPnts(int seg, float r, float r2);
// The same appended to out.
void StarPnts(std::vector<eng::Vector2>& out, int seg, float r, float r2);
// One ring of seg points per profile point (x radius, y height), mapped by tf; no closing duplicate.
std::vector<std::vector<eng::Vector3>> RmPnts(const Tf& tf, std::span<const eng::Vector2> profile, int seg);
// The same into the first rings of out (grown when short, the capacities kept); those rings.
std::span<const std::vector<eng::Vector3>> RmPnts(std::vector<std::vector<eng::Vector3>>& out, const Tf& tf,
                                                  std::span<const eng::Vector2> profile, int seg);
// A spiral point at f in [0, 1]: l turns from radius r1 to r2, rising h; v the profile offset; isRh the hand.
eng::Vector3 SpiralPnt(float f, eng::Vector2 v, float l, float r1, float r2, float h, bool isRh,
                       bool isRound = true);
// seg + 1 rings of the profile along the spiral, mapped by tf.
std::vector<std::vector<eng::Vector3>> SpiralPnts(const Tf& tf, std::span<const eng::Vector2> profile, int seg,
                                                  float l, float r1, float r2, float h, bool isRh,
                                                  bool isRound = true);
// The same into the first rings of out (grown when short, the capacities kept); those rings.
std::span<const std::vector<eng::Vector3>> SpiralPnts(std::vector<std::vector<eng::Vector3>>& out, const Tf& tf,
                                                      std::span<const eng::Vector2> profile, int seg, float l, float r1,
                                                      float r2, float h, bool isRh, bool isRound);
// One ring per path point: the section (x sideways, y up) across the travel direction, mapped by tf.
std::vector<std::vector<eng::Vector3>> RoadPnts(const Tf& tf, std::span<const eng::Vector3> path,
                                                std::span<const eng::Vector2> section, bool isLoop,
                                                RoadCrtDirTp tp);

// Corners rounded into curve points. Per point i: cut pair rs[i] (x toward the previous point, y toward
// the next), subdivision count ns[i], corner code fc[i] ('0' smooth; '1' hard at both cuts, '2' at the
// first, '3' at the second, others smooth) and radius pair rs2[i], copied to the output. rs, ns and a
// given rs2 shorter than pnts grow in place with zeros; fc is padded with '0'. When isLoop, staP and endP
// are the last and the first point. Needs at least one point.
PntDataList PntDatas(std::span<const eng::Vector3> pnts, std::vector<eng::Vector2>& rs, std::vector<int>& ns,
                     eng::String fc, UvTp ut, eng::Vector3 staP, eng::Vector3 endP, bool isLoop,
                     std::vector<eng::Vector2>* rs2 = nullptr);
// The same into out (emptied first, its capacity kept); fc is read as if padded, rs2 must be given.
void PntDatas(PntDataList& out, std::span<const eng::Vector3> pnts, std::vector<eng::Vector2>& rs,
              std::vector<int>& ns, std::u16string_view fc, UvTp ut, eng::Vector3 staP, eng::Vector3 endP, bool isLoop,
              std::vector<eng::Vector2>& rs2);

// The polyline resampled every dis, measured straight from the last emitted point, then its last point.
// dis must be above 0 (eng::ArgumentError otherwise); a step too small to move a point stops stepping
// toward that vertex.
std::vector<eng::Vector3> PntsSameDis(std::span<const eng::Vector3> pnts, float dis);

// n + 1 points of the Bezier curve of all control points at t = i / n. Needs n >= 1.
std::vector<eng::Vector3> BzrCrv(std::span<const eng::Vector3> pnts, int n);
std::vector<eng::Vector3> BzrCrv(std::span<const eng::Vector3> pnts, int n, float spc);

// Uniform Catmull-Rom: t = 0 gives p1, t = 1 gives p2.
eng::Vector3 CrPos(eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2, eng::Vector3 p3, float t);
// One segment from p1 to p2: [p1], CrPos at i / smt for i = 1..smt - 1, [p2].
std::vector<eng::Vector3> Crs(eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2, eng::Vector3 p3, int smt,
                              bool isStaIn = true, bool isEndIn = true);
// The spline through pnts[1] .. pnts[n - 2]; fewer than 4 points give an empty list.
std::vector<eng::Vector3> Crs(std::span<const eng::Vector3> pnts, int smt);
// The spline after adding guide points by tp (sta and end for StaEndAdd).
std::vector<eng::Vector3> Crs(std::span<const eng::Vector3> pnts, int smt, CrsTp tp,
                              eng::Vector3 sta = eng::Vector3::zero, eng::Vector3 end = eng::Vector3::zero);
std::vector<eng::Vector3> Crs(std::span<const eng::Vector3> pnts, int smt, float spc, CrsTp tp = CrsTp::None,
                              eng::Vector3 sta = eng::Vector3::zero, eng::Vector3 end = eng::Vector3::zero);

}  // namespace Crv
}  // namespace Velmor
