/*
 * Splits the faces of an index list into smaller ones, appending points to vs and rewriting ts in
 * place. One way fans triangles round a new centre in each polygon; the other replaces a triangle
 * by n * n smaller ones, if asked pushed onto a sphere of radius r about the origin. Faces do not
 * share their new points, so an edge common to two triangles gets its points twice.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "engine/errors/error_kinds.hpp"
#include "mesh/ext_msh.hpp"
#include "mesh/msh.hpp"

namespace Velmor {

void Msh::AddMidPnt(std::vector<eng::Vector3>& vs, std::vector<int>& ts, std::span<const int> n) {
  if (n.empty()) return;
  thread_local std::vector<int> polygons;  // kept between calls
  polygons = ts;
  ts.clear();
  std::size_t at = 0;
  for (std::size_t g = 0; at < polygons.size(); ++g) {
    // The sizes repeat in turn and the last group takes what is left: sizes 3 and 4 over 10
    // indices give groups of 3, 4 and 3.
    const int size = n[g % n.size()];
    if (size < 1) throw eng::ArgumentError("Msh.AddMidPnt: group size " + std::to_string(size));
    const std::size_t count = std::min(static_cast<std::size_t>(size), polygons.size() - at);
    eng::Vector3 sum = eng::Vector3::zero;
    for (std::size_t j = 0; j < count; ++j) sum += vs[static_cast<std::size_t>(polygons[at + j])];
    const int centre = static_cast<int>(vs.size());
    vs.push_back(sum / static_cast<float>(count));
    for (std::size_t j = 0; j < count; ++j) {
      ExtMsh::FcT(ts, centre, polygons[at + j], polygons[at + (j + 1) % count]);
    }
    at += count;
  }
}

void Msh::SubFaces(int n, std::vector<eng::Vector3>& vs, std::vector<int>& ts, bool isVerR, bool isR, float r) {
  // Last face first: SubFace erases its triple and appends the new ones at the end, so the offsets
  // of the faces still to do stay valid.
  for (int t0 = static_cast<int>(ts.size()) - 3; t0 >= 0; t0 -= 3) {
    SubFace(n, t0, t0 + 1, t0 + 2, vs, ts, isVerR, isR, r);
  }
}

void Msh::SubFace(int n, int t0, int t1, int t2, std::vector<eng::Vector3>& vs, std::vector<int>& ts, bool isVerR,
                  bool isR, float r) {
  if (n < 2) return;
  const int V = static_cast<int>(vs.size());
  const int i0 = ts[static_cast<std::size_t>(t0)], i1 = ts[static_cast<std::size_t>(t1)],
            i2 = ts[static_cast<std::size_t>(t2)];
  std::array<int, 3> positions{t0, t1, t2};
  // Highest position first, so that an erase does not shift those still to come.
  std::sort(positions.begin(), positions.end(), std::greater<>());
  for (const int p : positions) ts.erase(ts.begin() + p);

  const auto onSphere = [r](eng::Vector3 p) { return p.normalized() * r; };
  if (isVerR && isR) {
    for (const int i : {i0, i1, i2}) vs[static_cast<std::size_t>(i)] = onSphere(vs[static_cast<std::size_t>(i)]);
  }
  const eng::Vector3 p0 = vs[static_cast<std::size_t>(i0)], p1 = vs[static_cast<std::size_t>(i1)],
                     p2 = vs[static_cast<std::size_t>(i2)];
  const float nf = static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    const eng::Vector3 a = V3::Lerp(p0, p1, static_cast<float>(i) / nf);
    const eng::Vector3 b = V3::Lerp(p2, p1, static_cast<float>(i) / nf);
    for (int j = 0; j <= n - i; ++j) {
      if (i == 0 && (j == 0 || j == n)) continue;  // the corners i0 and i2
      const eng::Vector3 p = V3::Lerp(a, b, static_cast<float>(j) / static_cast<float>(n - i));
      vs.push_back(isR ? onSphere(p) : p);
    }
  }

  // Index of lattice point b of row a.
  const auto f = [&](int a, int b) {
    if (a == 0) return b == 0 ? i0 : b == n ? i2 : V + b - 1;
    if (a == n) return i1;
    // Row 0 adds n - 1 points, each later row a has n - a + 1. For n = 3, row 0 adds V and V + 1,
    // row 1 V + 2 to V + 4, so row 2 starts at V - 2 + 2 + 0 + 6 - 1 = V + 5.
    return V - 2 + a + b + n * (n + 1) / 2 - (n - a + 1) * (n - a) / 2;
  };
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n - a; ++b) {
      ts.insert(ts.end(), {f(a, b), f(a + 1, b), f(a, b + 1)});
      if (b != n - a - 1) ts.insert(ts.end(), {f(a, b + 1), f(a + 1, b), f(a + 1, b + 1)});
    }
  }
}

}  // namespace Velmor
