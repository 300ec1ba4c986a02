#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "mesh/ext_msh.hpp"
#include "mesh/kept_lists.hpp"
#include "mesh/msh.hpp"
#include "mesh/uv_rects.hpp"
#include "toolkit/values/scalar_ranges.hpp"

namespace Velmor {

namespace {

using eng::Vector2;
using eng::Vector3;

// A quad of vertex indices and its four cell points in the 6 x 2 box atlas.
struct Quad {
  std::array<int, 4> i;
  std::array<Vector2, 4> cell;
};

// The box corners scaled by half-extents and moved by a centre, appended to vs (only corners first to last).
void AddBlock(std::vector<Vector3>& vs, Vector3 half, Vector3 centre, std::size_t first = 0, std::size_t last = 8) {
  for (std::size_t k = first; k < last; ++k) vs.push_back(Vector3::Scale(Msh::BoxPnts[k], half) + centre);
}

// The corners and quads of a quad box, kept between builds.
struct QuadLists {
  std::vector<Vector3> vs;
  std::vector<Quad> quads;
  std::vector<int> corners;

  static QuadLists& New() {
    thread_local QuadLists w;
    w.vs.clear();
    w.quads.clear();
    return w;
  }
};

// Flat upload of the quads (their corners in triangle order), with the atlas cells as texture coordinates.
void UploadQuads(Msh::MeshRef& mesh, QuadLists& w) {
  Msh& buffer = Msh::Kept(false);
  w.corners.clear();
  const auto atlas = [](Vector2 c) { return Vector2(c.x / 6.0f, c.y / 2.0f); };
  for (const Quad& q : w.quads) {
    ExtMsh::Fc(w.corners, q.i[0], q.i[1], q.i[2], q.i[3]);
    ExtMsh::Fc(buffer.uv, atlas(q.cell[0]), atlas(q.cell[1]), atlas(q.cell[2]), atlas(q.cell[3]));
  }
  for (const int k : w.corners) {
    buffer.ts.push_back(buffer.vsN());
    buffer.vs.push_back(w.vs[static_cast<std::size_t>(k)]);
  }
  buffer.Upd(mesh, std::nullopt, true, false);
}

constexpr std::array<int, 4> bottom{1, 0, 3, 2};
constexpr std::array<int, 4> top{5, 4, 7, 6};

// The rings of a rounded box sweep with their cut lengths, the same at a ring's four corners in all four
// directions; kept between builds.
class BoxRings {
 public:
  static BoxRings& New() {
    thread_local BoxRings w;
    w.rings_.Clear();
    w.cuts_.Clear();
    return w;
  }
  BoxRings& Add(std::array<int, 4> corners, Vector3 half, float r) {
    std::vector<Vector3>& ring = rings_.Add();
    for (const int k : corners) ring.push_back(Vector3::Scale(Msh::BoxPnts[static_cast<std::size_t>(k)], half));
    cuts_.Add().assign(4, eng::Vector4(r, r, r, r));
    return *this;
  }
  std::span<const std::vector<Vector3>> Rings() const { return rings_.Lists(); }
  std::span<const std::vector<eng::Vector4>> Cuts() const { return cuts_.Lists(); }

 private:
  KeptLists<Vector3> rings_;
  KeptLists<eng::Vector4> cuts_;
};

// Cell points (k, v0) (k, v1) (k + 1, v1) (k + 1, v0).
std::array<Vector2, 4> Column(float k, float v0, float v1) {
  return {Vector2(k, v0), Vector2(k, v1), Vector2(k + 1, v1), Vector2(k + 1, v0)};
}

// Fractions of an opening over the outer box, clamped to 0..1: x from c to b, z from f to e.
struct Opening {
  float c, b, f, e;
  Opening(Vector3 sz, Vector2 size, Vector2 pos)
      : c(M::C01((pos.x - size.x / 2 + sz.x / 2) / sz.x)),
        b(M::C01((pos.x + size.x / 2 + sz.x / 2) / sz.x)),
        f(M::C01((pos.y - size.y / 2 + sz.z / 2) / sz.z)),
        e(M::C01((pos.y + size.y / 2 + sz.z / 2) / sz.z)) {}
};

// The four top quads around an opening (toward -x, +z, +x, -z) with their cell points in atlas column k.
std::array<Quad, 4> TopAround(std::array<int, 4> q9, std::array<int, 4> q10, std::array<int, 4> q11,
                              std::array<int, 4> q12, const Opening& o, float k) {
  const float f = 1 + o.f, e = 1 + o.e;
  return {Quad{q9, {Vector2(k, f), Vector2(k, e), Vector2(k + o.c, e), Vector2(k + o.c, f)}},
          Quad{q10, {Vector2(k, e), Vector2(k, 2), Vector2(k + 1, 2), Vector2(k + 1, e)}},
          Quad{q11, {Vector2(k + o.b, f), Vector2(k + o.b, e), Vector2(k + 1, e), Vector2(k + 1, f)}},
          Quad{q12, {Vector2(k, 1), Vector2(k, f), Vector2(k + 1, f), Vector2(k + 1, 1)}}};
}

}  // namespace

void Msh::BoxHole(MeshRef& mesh, Vector3 sz, Vector2 szI, Vector2 pos) {
  const Vector3 h = sz / 2;
  QuadLists& w = QuadLists::New();
  AddBlock(w.vs, h, Vector3::zero);
  AddBlock(w.vs, {szI.x / 2, h.y, szI.y / 2}, {pos.x, 0, pos.y});
  AddBlock(w.vs, {h.x, h.y, szI.y / 2}, {0, 0, pos.y});
  const Opening o(sz, szI, pos);
  const float f = 2 - o.f, e = 2 - o.e;
  std::vector<Quad>& quads = w.quads;
  quads.assign({
      {{1, 5, 4, 0}, Column(0, 1, 2)},     {{0, 4, 7, 3}, Column(1, 1, 2)},     {{3, 7, 6, 2}, Column(2, 1, 2)},
      {{2, 6, 5, 1}, Column(3, 1, 2)},     {{8, 12, 13, 9}, Column(0, 0, 1)},   {{9, 13, 14, 10}, Column(3, 0, 1)},
      {{10, 14, 15, 11}, Column(2, 0, 1)}, {{11, 15, 12, 8}, Column(1, 0, 1)},
  });
  for (const Quad& q : TopAround({20, 21, 13, 12}, {21, 5, 6, 22}, {15, 14, 22, 23}, {4, 20, 23, 7}, o, 4))
    quads.push_back(q);
  // The bottom, v mirrored.
  quads.push_back({{17, 16, 8, 9}, {Vector2(5, e), Vector2(5, f), Vector2(5 + o.c, f), Vector2(5 + o.c, e)}});
  quads.push_back({{16, 0, 3, 19}, {Vector2(5, f), Vector2(5, 2), Vector2(6, 2), Vector2(6, f)}});
  quads.push_back({{10, 11, 19, 18}, {Vector2(5 + o.b, e), Vector2(5 + o.b, f), Vector2(6, f), Vector2(6, e)}});
  quads.push_back({{1, 17, 18, 2}, {Vector2(5, 1), Vector2(5, e), Vector2(6, e), Vector2(6, 1)}});
  UploadQuads(mesh, w);
}

void Msh::BoxIn(MeshRef& mesh, Vector3 sz, Vector3 szI, Vector2 pos) {
  const Vector3 h = sz / 2;
  QuadLists& w = QuadLists::New();
  AddBlock(w.vs, h, Vector3::zero);
  AddBlock(w.vs, szI / 2, {pos.x, h.y - szI.y / 2, pos.y});
  AddBlock(w.vs, {h.x, h.y, szI.z / 2}, {0, 0, pos.y}, 4, 8);
  const Opening o(sz, {szI.x, szI.z}, pos);
  std::vector<Quad>& quads = w.quads;
  quads.assign({
      {{1, 5, 4, 0}, Column(0, 0, 1)},     {{0, 4, 7, 3}, Column(1, 0, 1)},     {{3, 7, 6, 2}, Column(2, 0, 1)},
      {{2, 6, 5, 1}, Column(3, 0, 1)},     {{8, 12, 13, 9}, Column(0, 1, 2)},   {{9, 13, 14, 10}, Column(3, 1, 2)},
      {{10, 14, 15, 11}, Column(2, 1, 2)}, {{11, 15, 12, 8}, Column(1, 1, 2)},
  });
  for (const Quad& q : TopAround({16, 17, 13, 12}, {17, 5, 6, 18}, {15, 14, 18, 19}, {4, 16, 19, 7}, o, 5))
    quads.push_back(q);
  quads.push_back({{1, 0, 3, 2}, Column(4, 0, 1)});
  quads.push_back({{8, 9, 10, 11}, Column(4, 1, 2)});
  UploadQuads(mesh, w);
}

void Msh::BoxHoles(MeshRef& mesh, Vector3 sz, Vector3 szI, Vector3 pos) {
  // Per axis group: the face normal axis n and the in-plane axes p, q; a group's blocks run n slowest,
  // then p, then q.
  struct Group {
    int n, p, q;
  };
  constexpr std::array<Group, 3> groups{{{0, 1, 2}, {2, 1, 0}, {1, 2, 0}}};
  const auto cornerIndex = [](Vector3 signs) {
    const auto* it = std::find(Msh::BoxPnts.begin(), Msh::BoxPnts.end(), signs);
    return static_cast<int>(it - Msh::BoxPnts.begin());
  };

  QuadLists& w = QuadLists::New();
  for (const Group& g : groups) {
    for (int block = 0; block < 8; ++block) {
      const int side[3] = {block >> 2, (block >> 1) & 1, block & 1};
      Vector3 half, centre;
      for (int k = 0; k < 3; ++k) {
        const int axis = k == 0 ? g.n : k == 1 ? g.p : g.q;
        const float tNeg = sz[axis] / 2 + pos[axis] - szI[axis] / 2;
        const float tPos = sz[axis] / 2 - pos[axis] - szI[axis] / 2;
        half[axis] = side[k] == 0 ? tNeg : tPos;
        centre[axis] =
            side[k] == 0 ? pos[axis] - szI[axis] / 2 - sz[axis] / 2 : sz[axis] / 2 + pos[axis] + szI[axis] / 2;
      }
      AddBlock(w.vs, half, centre);
    }
  }

  // Cells of a face between boundaries p0..p1 and q0..q1 of -sz, the tunnel's sides and +sz (0..3).
  struct Cell {
    int p0, p1, q0, q1;
  };
  constexpr std::array<Cell, 4> outerRing{{{0, 3, 0, 1}, {0, 3, 2, 3}, {0, 1, 1, 2}, {2, 3, 1, 2}}};
  constexpr std::array<Cell, 4> beamMiddles{{{1, 2, 0, 1}, {1, 2, 2, 3}, {0, 1, 1, 2}, {2, 3, 1, 2}}};
  // Faces by their boundary along n: outward sign along n, outer or inside the cavity.
  struct Face {
    int k;
    float sign;
    bool outer;
  };
  constexpr std::array<Face, 4> faces{{{0, -1, true}, {1, 1, false}, {2, -1, false}, {3, 1, true}}};

  std::vector<Quad>& quads = w.quads;
  for (std::size_t gi = 0; gi < groups.size(); ++gi) {
    const Group& g = groups[gi];
    // The vertex at boundaries (kn, kp, kq) of this group's blocks.
    const auto vertex = [&](int kn, int kp, int kq) {
      const int k[3] = {kn, kp, kq};
      const int axes[3] = {g.n, g.p, g.q};
      int block = 0;
      Vector3 signs;
      for (int a = 0; a < 3; ++a) {
        block = block * 2 + k[a] / 2;
        signs[axes[a]] = k[a] % 2 == 0 ? -1.0f : 1.0f;
      }
      return static_cast<int>(gi) * 64 + block * 8 + cornerIndex(signs);
    };
    // Whether p, q, n run as a left- or right-handed frame decides the corner order of an outward quad.
    Vector3 ep, eq, en;
    ep[g.p] = 1;
    eq[g.q] = 1;
    en[g.n] = 1;
    const float handed = Vector3::Dot(Vector3::Cross(ep, eq), en);
    const float columns[2][3] = {{0, 4, 1}, {2, 5, 3}};  // by normal sign (- / +), then axis x, y, z
    for (const Face& face : faces) {
      const float column = columns[face.sign > 0 ? 1 : 0][g.n];
      const float row = face.outer ? 1.0f : 0.0f;
      const auto cellPoint = [&](int index) {
        const Vector3 v = w.vs[static_cast<std::size_t>(index)];
        const float fx = (v.x + sz.x) / (2 * sz.x), fy = (v.y + sz.y) / (2 * sz.y), fz = (v.z + sz.z) / (2 * sz.z);
        Vector2 in;
        if (g.n == 0) in = {face.sign < 0 ? 1 - fz : fz, fy};
        if (g.n == 2) in = {face.sign < 0 ? fx : 1 - fx, fy};
        if (g.n == 1) in = {fx, face.sign < 0 ? 1 - fz : fz};
        return Vector2(column + in.x, row + in.y);
      };
      for (const Cell& c : face.outer ? outerRing : beamMiddles) {
        std::array<int, 4> i{vertex(face.k, c.p0, c.q0), vertex(face.k, c.p1, c.q0), vertex(face.k, c.p1, c.q1),
                             vertex(face.k, c.p0, c.q1)};
        if (handed * face.sign < 0) std::reverse(i.begin(), i.end());
        quads.push_back({i, {cellPoint(i[0]), cellPoint(i[1]), cellPoint(i[2]), cellPoint(i[3])}});
      }
    }
  }
  UploadQuads(mesh, w);
}

void Msh::Box(MeshRef& mesh, Vector3 sz, eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv) {
  BoxRound(mesh, 0, 0, 0, sz, false, bodyUv, staUv, endUv);
}

void Msh::BoxRound(MeshRef& mesh, int seg, int ring, float r, Vector3 sz, bool isVerNor, eng::Vector4 bodyUv,
                   eng::Vector4 staUv, eng::Vector4 endUv) {
  bodyUv = UvRects::Def(bodyUv, UvRects::body);
  staUv = UvRects::Def(staUv, UvRects::sta);
  endUv = UvRects::Def(endUv, UvRects::end);
  const Vector3 h = sz / 2;
  const BoxRings& w = BoxRings::New().Add(bottom, h, r).Add(top, h, r);
  const int segNs[] = {seg, seg, seg, seg}, ringNs[] = {ring, ring};
  SegRing(mesh, w.Rings(), w.Cuts(), segNs, ringNs, u"", u"", UvTp::Cor, UvTp::Cor, {0, -h.y, 0}, {0, h.y, 0},
          FillTp::Fill, FillTp::Fill, bodyUv, UvRects::SwapYw(staUv), endUv, isVerNor, true, 0, true);
}

void Msh::BoxHoleRound(MeshRef& mesh, int corSeg, int corRing, float corR, float borW, Vector3 sz, bool isVerNor,
                       eng::Vector4 bodyUv, eng::Vector4 staUv, eng::Vector4 endUv) {
  const Vector3 h = sz / 2;
  const float g = 2 * corR + borW;
  const Vector3 inner(h.x - g, h.y, h.z - g);
  const BoxRings& w =
      BoxRings::New().Add(bottom, inner, corR).Add(bottom, h, corR).Add(top, h, corR).Add(top, inner, corR);
  const int segNs[] = {corSeg, corSeg, corSeg, corSeg}, ringNs[] = {corRing, corRing, corRing, corRing};
  SegRing(mesh, w.Rings(), w.Cuts(), segNs, ringNs, u"", u"", UvTp::Cor, UvTp::Cor, {0, -h.y, 0}, {0, h.y, 0},
          FillTp::Connect, FillTp::Connect, bodyUv, staUv, endUv, isVerNor, true, 0, true);
}

void Msh::BoxCupRound(MeshRef& mesh, int corSeg, int corRingDO, int corRingU, int corRingDI, float corRDO,
                      float corRU, float corRDI, float borW, float hI, Vector3 sz, bool isVerNor, eng::Vector4 bodyUv,
                      eng::Vector4 staUv, eng::Vector4 endUv) {
  bodyUv = UvRects::Def(bodyUv, UvRects::body);
  staUv = UvRects::Def(staUv, UvRects::sta);
  endUv = UvRects::Def(endUv, UvRects::end);
  const Vector3 h = sz / 2;
  const float g = 2 * corRU + borW;
  const BoxRings& w = BoxRings::New()
                          .Add(bottom, h, corRDO)
                          .Add(top, h, corRU)
                          .Add(top, {h.x - g, h.y, h.z - g}, corRU)
                          .Add(top, {h.x - g, h.y - hI, h.z - g}, corRDI);
  const int segNs[] = {corSeg, corSeg, corSeg, corSeg}, ringNs[] = {corRingDO, corRingU, corRingU, corRingDI};
  SegRing(mesh, w.Rings(), w.Cuts(), segNs, ringNs, u"", u"", UvTp::Cor, UvTp::Cor, {0, -h.y, 0}, {0, h.y - hI, 0},
          FillTp::Fill, FillTp::Fill, bodyUv, UvRects::SwapYw(staUv), endUv, isVerNor, true, 0, true);
}

}  // namespace Velmor
