// Shp2D on float outlines: grids of holes sharing edges, diamonds touching at points and hulls
// touching themselves, turned by any angle and scaled from 1e-3 to 1e6, and letter-like shapes
// with holes close to their edges.
// Every case must come out filled exactly: no overlap, nothing outside, the area of the outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "mesh/outline/maths2d.hpp"
#include "mesh/outline/shp2d.hpp"
#include "tests/mesh_check/fill_checks.hpp"
#include "tests/mesh_check/touching_outlines.hpp"

namespace {

using eng::Vector2;
using eng::Vector3;
using Velmor::Geometry::Maths2D;
using Velmor::Geometry::Shp2D;
using Rings = std::vector<std::vector<Vector2>>;

// Outlines and the sign each adds to the filled area: +1 for a solid, -1 for a hole.
struct Case {
  Rings rings;
  std::vector<int> signs;
};

// Every ring with the points of the other rings that lie inside its edges added as vertices, so
// that outlines touch only at shared vertices, which stay shared once turned.
Rings SplitAtTouches(const Rings& rings) {
  Rings split;
  for (const auto& ring : rings) {
    auto& out = split.emplace_back();
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Vector2 a = ring[i], b = ring[(i + 1) % ring.size()];
      std::vector<Vector2> inside;
      for (const auto& other : rings) {
        for (const Vector2 p : other) {
          if (Maths2D::OnSegment(a, b, p) && !Vector2::ExactlyEqual(p, a) && !Vector2::ExactlyEqual(p, b)) inside.push_back(p);
        }
      }
      const auto from = [&](Vector2 p) { return std::fabs(p.x - a.x) + std::fabs(p.y - a.y); };
      std::sort(inside.begin(), inside.end(), [&](Vector2 p, Vector2 q) { return from(p) < from(q); });
      out.push_back(a);
      for (const Vector2 p : inside) {
        if (!Vector2::ExactlyEqual(out.back(), p)) out.push_back(p);
      }
    }
  }
  return split;
}

// Each point turned by angle round the origin and scaled, rounded to float once per point.
Rings Turned(const Rings& rings, double angle, double scale) {
  const double c = std::cos(angle) * scale, s = std::sin(angle) * scale;
  Rings turned;
  for (const auto& ring : rings) {
    auto& out = turned.emplace_back();
    for (const Vector2 p : ring) {
      out.push_back({static_cast<float>(c * p.x - s * p.y), static_cast<float>(s * p.x + c * p.y)});
    }
  }
  return turned;
}

Case HullWithHoles(Rings rings) {
  std::vector<int> signs(rings.size(), -1);
  signs[0] = 1;
  return {std::move(rings), std::move(signs)};
}

Case SquareGrid(std::mt19937& rng) { return HullWithHoles(touchingoutlines::SquareGrid(rng)); }
Case SelfTouchingHull(std::mt19937& rng) { return HullWithHoles(touchingoutlines::SelfTouchingHull(rng)); }

// The diamond grid with a chain of diamonds outside the hull's left side, touching each other and
// the hull at points: solids of their own.
Case DiamondsTouching(std::mt19937& rng) {
  Case k = HullWithHoles(touchingoutlines::DiamondGrid(rng));
  const auto& hull = k.rings[0];
  const float left = std::min_element(hull.begin(), hull.end(), [](Vector2 p, Vector2 q) { return p.x < q.x; })->x;
  const float bottom = std::min_element(hull.begin(), hull.end(), [](Vector2 p, Vector2 q) { return p.y < q.y; })->y;
  const int count = std::uniform_int_distribution<int>(0, 4)(rng);
  for (int d = 0; d < count; ++d) {
    const Vector2 c{left - 0.5f - static_cast<float>(d), bottom + 0.5f};
    std::vector<Vector2> diamond{{c.x, c.y - 0.5f}, {c.x + 0.5f, c.y}, {c.x, c.y + 0.5f}, {c.x - 0.5f, c.y}};
    touchingoutlines::Shuffle(rng, diamond);
    k.rings.push_back(diamond);
    k.signs.push_back(1);
  }
  return k;
}

Vector2 At(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

std::vector<Vector2> Rect(double x0, double y0, double x1, double y1) { return {At(x0, y0), At(x1, y0), At(x1, y1), At(x0, y1)}; }

// Letter-like shapes of size w x h whose holes keep a small gap to the edges: an O with an island
// starting at its middle (on both of the hull's diagonals), a B, an A and an E with holes in its
// spine.
Case Letter(std::mt19937& rng) {
  std::uniform_int_distribution<int> half(2, 5);
  const double w = 2 * half(rng), h = 2 * half(rng);
  const double gap = std::pow(10.0, std::uniform_real_distribution<double>(-4.5, -2.0)(rng));
  Case k;
  switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
    case 0:
      k.rings = {Rect(0, 0, w, h), Rect(gap, gap, w - gap, h - gap), {At(w / 2, h / 2), At(w / 2 + 1, h / 2), At(w / 2, h / 2 + 1)}};
      k.signs = {1, -1, 1};
      break;
    case 1:
      k.rings = {Rect(0, 0, w, h), Rect(gap, gap, w - gap, h / 2 - gap), Rect(gap, h / 2 + gap, w - gap, h - gap)};
      k.signs = {1, -1, -1};
      break;
    case 2: {
      // A triangle with a notch in its base; the hole its upper part drawn in by the gap.
      const double y0 = 1 + gap, y1 = h * (1 - 2 * gap / w), slope = w / 2 / h;
      k.rings = {{At(0, 0), At(w / 2 - 1, 0), At(w / 2, 1), At(w / 2 + 1, 0), At(w, 0), At(w / 2, h)},
                 {At(y0 * slope + 2 * gap, y0), At(w - y0 * slope - 2 * gap, y0), At(w / 2, y1)}};
      k.signs = {1, -1};
      break;
    }
    default: {
      // The spine runs along x = 0..1; the arms reach out to w at the bottom, middle and top.
      const double m = h / 2;
      k.rings = {{At(0, 0), At(w, 0), At(w, 1), At(1, 1), At(1, m - 0.5), At(w, m - 0.5), At(w, m + 0.5), At(1, m + 0.5),
                  At(1, h - 1), At(w, h - 1), At(w, h), At(0, h)},
                 Rect(gap, gap, 1 - gap, m - gap), Rect(gap, m + gap, 1 - gap, h - gap)};
      k.signs = {1, -1, -1};
      break;
    }
  }
  for (auto& ring : k.rings) touchingoutlines::Shuffle(rng, ring);
  return k;
}

void ExpectFilledExactly(const Case& k) {
  std::vector<std::vector<Vector3>> outlines;
  double area = 0.0;
  for (std::size_t r = 0; r < k.rings.size(); ++r) {
    auto& outline = outlines.emplace_back();
    for (const Vector2 p : k.rings[r]) outline.emplace_back(p.x, 0.0f, p.y);
    area += k.signs[r] * fill_checks::RingArea(k.rings[r]);
  }
  const Shp2D shape = Shp2D::Crt(outlines);
  std::vector<Vector2> points;
  for (const Vector3& v : shape.vs) points.push_back({v.x, v.z});
  ASSERT_FALSE(shape.ts.empty());
  double covered = 0.0;
  for (std::size_t t = 0; t + 2 < shape.ts.size(); t += 3) {
    covered -= Maths2D::Cross(points[shape.ts[t]], points[shape.ts[t + 1]], points[shape.ts[t + 2]]) / 2.0;
  }
  EXPECT_NEAR(covered, area, 1e-9 * area);
  EXPECT_EQ(fill_checks::Fault(k.rings, points, shape.ts), "");
}

struct Family {
  std::string name;
  std::function<Case(std::mt19937&)> make;
  int rounds;
};

TEST(Shp2DFloatInput, FillsTurnedAndScaledOutlinesExactly) {
  // Letters go wrong far more rarely, so they get more rounds.
  const Family families[]{{"square grid", SquareGrid, 200},
                          {"diamonds touching", DiamondsTouching, 200},
                          {"self-touching hull", SelfTouchingHull, 200},
                          {"letters", Letter, 1000}};
  for (const Family& family : families) {
    std::mt19937 rng(43);
    std::uniform_real_distribution<double> angle(0.0, 6.283185307179586), decade(-3.0, 6.0);
    for (int round = 0; round < family.rounds; ++round) {
      Case k = family.make(rng);
      const double turn = angle(rng), scale = std::pow(10.0, decade(rng));
      k.rings = Turned(SplitAtTouches(k.rings), turn, scale);
      SCOPED_TRACE(testing::Message() << family.name << ", round " << round << ", angle " << turn << ", scale " << scale);
      ExpectFilledExactly(k);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
