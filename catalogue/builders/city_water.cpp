/*
 * Builds what borders on water: bridges, made of road pieces with an underside, pillars and walls,
 * and water edges, traced from a short text of directions and lengths. CrtBridges decides which
 * pieces carry supports and ends and leaves the building to CrtBridge. CrtWaterEdge works alone,
 * walking from run to run in local space and choosing straight pieces, pipes and corners on the
 * way.
 */
#include "catalogue/builders/poly_city.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/values/random_picks.hpp"
#include "toolkit/values/scalar_rounding.hpp"

using Polygon::Poly;
using Velmor::Tf;

void PolyCity::CrtBridges(const Tr& parTf, Vector3 p, float ry, float len, const Types& types, Mat mt, MatRoad mtR) {
  const int count = Velmor::M::RoundI(len / Sz);
  for (int i = 0; i < count; ++i) {
    // The first piece is closed at its near end, the last at its far end, and those between stay
    // open. A bridge of one piece counts as first and gets the near end alone.
    const Onp end = i == 0 ? Onp::N : (i == count - 1 ? Onp::P : Onp::O);
    CrtBridge(parTf, Ahead(p, ry, Sz * static_cast<float>(i)), ry, i > 0 && i % 3 == 0, end, end, types, mt, mtR);
  }
}

void PolyCity::CrtBridge(const Tr& parTf, Vector3 p, float ry, bool isSupport, Onp pillar, Onp wall, const Types& types,
                         Mat mt, MatRoad mtR) {
  const Tf frame = Tf::PR(p, ry);
  const Tr bridge = Poly::NewGoTf(u"Bridge", frame, parTf);
  const Mtl matR = GetMatRoad(mtR);
  const Mtl mat = GetMat(mt);
  const int n = static_cast<int>(types.size());
  const float a = static_cast<float>(1 - n) / 2.0f;
  for (int i = 0; i < n; ++i) {
    const Vector3 cell = Vector3(a + static_cast<float>(i), 0, 0.5f) * Sz;
    CrtTile(bridge, p, cell, ry, types[static_cast<std::size_t>(i)], matR);
    const bool isEdge = i == 0 || i == n - 1;
    // Lies in the same cell as the road tile above it. The first and last cells take edge tiles
    // turned away from each other, the others the plain underside.
    CrtTile(bridge, p, cell, ry, {isEdge ? Tile::Bridge_Edge_01 : Tile::Bridge_Underside_01, i == 0 ? 180.0f : 0.0f},
            matR);
  }
  if (isSupport) Place(EnvPf(u"Bridge_Support_01"), frame * Tf::P(Vector3(0, -3.35f, 0)), bridge, mat);
  if (pillar != Onp::O) {
    const float z = pillar == Onp::N ? 0.0f : Sz;
    // (a - 0.5) * Sz is the outer border of the road, not a tile centre: for 4 pieces, -2 * Sz,
    // with the second pillar at 2 * Sz.
    Place(EnvPf(u"Bridge_Pillar_01"), frame * Tf::PR(Vector3((a - 0.5f) * Sz, 0, z), 180.0f), bridge, mat);
    Place(EnvPf(u"Bridge_Pillar_01"), frame * Tf::PR(Vector3((0.5f - a) * Sz, 0, z), 0.0f), bridge, mat);
  }
  if (wall != Onp::O) {
    const bool isN = wall == Onp::N;
    for (int i = 0; i < n; ++i) {
      const Vector3 at((a + static_cast<float>(i)) * Sz, 0, isN ? 1.0f : Sz - 1.0f);
      Place(EnvPf(u"Bridge_Wall_01"), frame * Tf::PR(at, isN ? 180.0f : 0.0f) * Tf::P(Vector3(-Sz / 2, 0, 0)), bridge,
            mat);
    }
  }
}

// The first and last tokens give directions only, for the corners at the two ends; each token
// between them is a direction followed by a length in units.
void PolyCity::CrtWaterEdge(const Tr& parTf, Vector3 p, float ry, bool isFlip, std::u16string_view data, Mat mt) {
  const Tf frame = Tf::PR(p, ry);
  const Tr edge = Poly::NewGoTf(u"WaterEdge", frame, parTf);
  const Mtl mat = GetMat(mt);
  const Go s1 = Poly::LoadPf(EnvPf(u"WaterEdge_Straight_01"));
  const Go s2 = Poly::LoadPf(EnvPf(u"WaterEdge_Straight_02"));
  const Go s3 = Poly::LoadPf(EnvPf(u"WaterEdge_Straight_03"));
  const Go c1 = Poly::LoadPf(EnvPf(u"WaterEdge_Corner_01"));
  const Go c2 = Poly::LoadPf(EnvPf(u"WaterEdge_Corner_02"));
  const Go pipe = Poly::LoadPf(EnvPf(u"WaterEdge_Pipe_01"));
  // Tokens between single blanks; the empty ones that doubled blanks leave are skipped.
  std::vector<eng::String> tokens;
  for (eng::String& token : Velmor::ExtStr::RgxSplit(Velmor::ExtStr::L(data), u" "))
    if (!token.empty()) tokens.push_back(std::move(token));
  const int n = static_cast<int>(tokens.size());
  const int b = isFlip ? 1 : 0;
  Vector3 q;
  int sum = 0;
  bool c = false;
  for (int i = 0; i < n; ++i) {
    const std::u16string_view token = tokens[static_cast<std::size_t>(i)];
    const int e = Poly::DirI(token[0]);
    const int f = i + 1 < n ? Poly::DirI(tokens[static_cast<std::size_t>(i + 1)][0]) : -1;
    // Flipping swaps the two directions, so the same path is judged as if walked backwards and its
    // inner and outer corners change places.
    const int g = isFlip ? f : e;
    const int h = isFlip ? e : f;
    const float heading = static_cast<float>(90 * e + 180 * b + 180);
    const Vector3 half = Poly::DirV3(e) * (Sz / 2);
    const bool isMiddle = i > 0 && i < n - 1;
    if (isMiddle) {
      const int count = Velmor::M::RoundI(Velmor::ExtStr::F(token.substr(1)) / Sz);
      for (int j = 0; j < count; ++j) {
        // q moves half a step before placing and half after, so pieces are placed from the middle
        // of a step and q ends on the corner point.
        q += half;
        // An inner corner covers the first and the last step of its runs.
        if (!(c && (j == 0 || j == count - 1))) {
          // Counts steps over all runs, skipped ones included, so the pattern carries on around
          // corners: steps 3, 6 and 9 use the first straight piece, and 6 and 12 also get a pipe.
          const int r = sum + j;
          const bool isMark = r >= 1 && r % 3 == 0;
          const Go& straight = isMark ? s1 : (Velmor::Rnd::B() ? s2 : s3);
          const Tf step = Tf::PR(q, heading);
          Poly::CrtPfGo(straight, frame * Tf::PR(step.Pnt(Vector3(-Sz / 2, 0, 0)), heading), edge, mat);
          if (r >= 1 && r % 6 == 0)
            Poly::CrtPfGo(pipe, frame * Tf::PR(step.Pnt(Vector3(0, -2.5f, -1.5f)), heading), edge, mat);
        }
        // Up to here c describes the corner before this run; from the second step on it describes
        // the one after it. That order lets one flag guard both ends of the run.
        if (j == 0) c = h == (g + 1) % 4;
        q += half;
      }
      sum += count;
    } else {
      // True for a turn to the next direction index, with wrap-around: unflipped, 1 to 2 and 3 to
      // 0 are inner corners, while 2 to 1 is an outer one.
      c = h == (g + 1) % 4;
    }
    // At the ends a corner depends only on whether the outer token names a direction; between runs
    // it needs a real turn, so two runs in the same direction join without one.
    const bool isCorner =
        (i == 0 && e >= 0) || (i == n - 2 && f >= 0) || (isMiddle && i < n - 2 && (g == (h + 1) % 4 || c));
    if (i < n - 1 && isCorner)
      Poly::CrtPfGo(c ? c1 : c2, frame * Tf::PR(q, c != isFlip ? heading + 90.0f : heading), edge, mat);
  }
}
