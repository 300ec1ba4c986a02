#pragma once
// ExtMsh: index emitters that append to a given list and return it (quads, triangles, fans, strips),
// list transforms on point lists, and the renumbering of triangulated vertices to input points.
#include <span>
#include <vector>

#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace Velmor::Geometry {
class Shp2D;
}

namespace Velmor::ExtMsh {

// Quads a, b, c, d. Fc: (a, b, c), (a, c, d); Fc2: (a, b, d), (d, b, c); FcI = Fc2(d, c, b, a);
// Fc2I = Fc(d, c, b, a). The isCw forms pick the plain form when true, the I form when false.
std::vector<int>& Fc(std::vector<int>& list, int a, int b, int c, int d);
std::vector<int>& Fc2(std::vector<int>& list, int a, int b, int c, int d);
std::vector<int>& FcI(std::vector<int>& list, int a, int b, int c, int d);
std::vector<int>& Fc2I(std::vector<int>& list, int a, int b, int c, int d);
std::vector<int>& Fc(std::vector<int>& list, bool isCw, int a, int b, int c, int d);
std::vector<int>& Fc2(std::vector<int>& list, bool isCw, int a, int b, int c, int d);
// The same corner orders for texture coordinates.
std::vector<eng::Vector2>& Fc(std::vector<eng::Vector2>& list, eng::Vector2 a, eng::Vector2 b, eng::Vector2 c,
                              eng::Vector2 d);
std::vector<eng::Vector2>& Fc2(std::vector<eng::Vector2>& list, eng::Vector2 a, eng::Vector2 b, eng::Vector2 c,
                               eng::Vector2 d);
std::vector<eng::Vector2>& FcI(std::vector<eng::Vector2>& list, eng::Vector2 a, eng::Vector2 b, eng::Vector2 c,
                               eng::Vector2 d);
std::vector<eng::Vector2>& Fc(std::vector<eng::Vector2>& list, bool isCw, eng::Vector2 a, eng::Vector2 b,
                              eng::Vector2 c, eng::Vector2 d);

// Triangles: FcT b, c, d; FcTI b, d, c; the isCw form picks FcT when true.
std::vector<int>& FcT(std::vector<int>& list, int b, int c, int d);
std::vector<int>& FcTI(std::vector<int>& list, int b, int c, int d);
std::vector<int>& FcT(std::vector<int>& list, bool isCw, int b, int c, int d);

// A fan over the n-gon staIdx, staIdx + dIdx, ...; nothing below 3 corners.
std::vector<int>& TsFill(std::vector<int>& list, int n, int staIdx, int dIdx, bool isCw);
// n triangles joining a row of apexes to a row of base vertices; isLoop closes the last one back to the
// first base vertex, else the base row needs n + 1 vertices.
std::vector<int>& TsOne(std::vector<int>& list, int n, int oneStaIdx, int oneDIdx, int staIdx, int dIdx, bool isCw,
                        bool isLoop);
// Quads between two rows, every d-th pair of vertices; dn 0 closes the ring, dn 1 leaves an open strip
// over n + 1 vertices per row. A step d below 1 raises ArgumentError.
std::vector<int>& TsLoop(std::vector<int>& list, int n, int staIdx, int dIdx, int staIdx2, int dIdx2, bool isCw,
                         int d, int dn);

// New lists, one output per input: normalised times r; scaled per component; shifted by p.
std::vector<eng::Vector3> NorR(std::span<const eng::Vector3> points, float r);
std::vector<eng::Vector3> Scl(std::span<const eng::Vector3> points, eng::Vector3 s);
// The same appended to out.
void NorR(std::vector<eng::Vector3>& out, std::span<const eng::Vector3> points, float r);
void Scl(std::vector<eng::Vector3>& out, std::span<const eng::Vector3> points, eng::Vector3 s);
std::vector<eng::Vector2> Scl(std::span<const eng::Vector2> points, eng::Vector2 s);
std::vector<eng::Vector3> Pos(std::span<const eng::Vector3> points, eng::Vector3 p);
std::vector<eng::Vector2> Pos(std::span<const eng::Vector2> points, eng::Vector2 p);

// A copy of vs with each vertex replaced by the first point of pnts within 0.001 in x and (isXz ? z : y).
std::vector<eng::Vector3> PntsVs2NewVs(std::span<const eng::Vector3> pnts, std::span<const eng::Vector3> vs,
                                       bool isXz);
// The triangles ts of the vertices vs renumbered to the first point of a within 0.001 in x and
// (isXz ? z : y) of each vertex, plus tsDIdx, written through FcT(isCw). Every vertex must match a point.
std::vector<int> PntsVsTs2NewTs(std::span<const eng::Vector3> a, std::span<const eng::Vector3> vs,
                                std::span<const int> ts, bool isXz, bool isCw, int tsDIdx);
// The same over a triangulation's output vertices and triangles; 2D points are taken as (x, 0, y).
std::vector<int> PntsVsTs2NewTs(const std::vector<eng::Vector2>& a, const Geometry::Shp2D& shp, bool isCw, int tsDIdx);
std::vector<int> PntsVsTs2NewTs(std::span<const eng::Vector3> a, const Geometry::Shp2D& shp, bool isXz, bool isCw,
                                int tsDIdx);

}  // namespace Velmor::ExtMsh
