#pragma once
// 2D predicates of the outline triangulation. SideOfLine and PointInTriangle keep their float
// formulas bit for bit: the triangulation's results depend on their rounding. Orient and the tests
// built on it decide exactly on any finite float input.
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "engine/math/vector2.hpp"

namespace Velmor::Geometry {

class Maths2D {
 public:
  using Vector2 = eng::Vector2;

  static float PseudoDistanceFromPointToLine(Vector2 a, Vector2 b, Vector2 c) noexcept {
    return std::fabs((a.y - b.y) * (c.x - a.x) + (b.x - a.x) * (c.y - a.y));
  }

  // +1 when (a.y - b.y)(c.x - a.x) + (b.x - a.x)(c.y - a.y) >= 0, else -1; never 0.
  static int SideOfLine(Vector2 a, Vector2 b, Vector2 c) noexcept { return SideOfLine(a.x, a.y, b.x, b.y, c.x, c.y); }
  static int SideOfLine(float ax, float ay, float bx, float by, float cx, float cy) noexcept {
    return (ay - by) * (cx - ax) + (bx - ax) * (cy - ay) < 0.0f ? -1 : 1;
  }

  // Barycentric test; edges and corners count as inside; either winding.
  static bool PointInTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) noexcept {
    return FloatTriangle(a, b, c).Holds(p);
  }

  // PointInTriangle's terms of one triangle, for testing many points with the same rounding:
  // s = (s0 + sx x + sy y) / den and t = (t0 + tx x + ty y) / den.
  struct FloatTriangle {
    float s0, sx, sy, t0, tx, ty, den;

    FloatTriangle(Vector2 a, Vector2 b, Vector2 c) noexcept
        : s0(a.y * c.x - a.x * c.y), sx(c.y - a.y), sy(a.x - c.x), t0(a.x * b.y - a.y * b.x), tx(a.y - b.y),
          ty(b.x - a.x), den(2.0f * (0.5f * (-b.y * c.x + a.y * (c.x - b.x) + a.x * (b.y - c.y) + b.x * c.y))) {}

    bool Holds(Vector2 p) const noexcept {
      const float s = (s0 + sx * p.x + sy * p.y) / den;
      if (!(s >= 0.0f)) return false;
      const float t = (t0 + tx * p.x + ty * p.y) / den;
      return t >= 0.0f && s + t <= 1.0f;
    }
  };

  // The terms of PointInTriangle as it evaluates them, s = (s0 + sx x + sy y) / den and
  // t = (t0 + tx x + ty y) / den, with bounds on the rounding of s's and t's numerators at a point
  // with |x|, |y| <= maxAbs and of den: eight unit roundoffs per term cover both the float
  // evaluation and its distance from the exact values; tiny covers underflow.
  struct FloatTestTerms {
    float s0, sx, sy, t0, tx, ty, den;
    double es, et, ed;

    // Nothing when den is not finite or the test's products may overflow (past 1e18).
    static std::optional<FloatTestTerms> Of(Vector2 a, Vector2 b, Vector2 c, double maxAbs) noexcept {
      const FloatTriangle t(a, b, c);
      FloatTestTerms f{t.s0, t.sx, t.sy, t.t0, t.tx, t.ty, t.den, 0.0, 0.0, 0.0};
      if (!(maxAbs <= 1e18) || !std::isfinite(f.den)) return std::nullopt;
      constexpr double k = 4.0 * FLT_EPSILON;
      const double tiny = 1e-36 + 1e-40 * Mag(f.den);
      f.es = k * (Mag(a.y) * Mag(c.x) + Mag(a.x) * Mag(c.y) + (Mag(f.sx) + Mag(f.sy)) * maxAbs) + tiny;
      f.et = k * (Mag(a.x) * Mag(b.y) + Mag(a.y) * Mag(b.x) + (Mag(f.tx) + Mag(f.ty)) * maxAbs) + tiny;
      f.ed = k * (Mag(b.y) * Mag(c.x) + Mag(a.y) * (Mag(c.x) + Mag(b.x)) + Mag(a.x) * (Mag(b.y) + Mag(c.y)) +
                  Mag(b.x) * Mag(c.y)) +
             tiny;
      return f;
    }
    static double Mag(float f) noexcept { return std::fabs(static_cast<double>(f)); }
  };

  // How far beyond the triangle abc a point p (|x|, |y| <= maxAbs) for which PointInTriangle holds
  // can lie: each of the test's lines moves out by its rounding over its normal's length, so a corner
  // moves by at most the two offsets over the sine of its angle. Nothing when the bound is not
  // sure (no area to speak of, or products that may overflow).
  static std::optional<double> PointInTriangleReach(Vector2 a, Vector2 b, Vector2 c, double maxAbs) noexcept {
    const auto f = FloatTestTerms::Of(a, b, c, maxAbs);
    if (!f) return std::nullopt;
    // A lower bound on the exact doubled area.
    const double low = FloatTestTerms::Mag(f->den) - 2.0 * f->ed;
    if (!(low > 0.0)) return std::nullopt;
    // Offsets against the exact lines, twice the rounding of the test's own lines; the third line
    // (s + t <= 1) also carries the rounding of the two divisions and of the area.
    const double e = 2.0 * std::max({f->es, f->et, f->es + f->et + 2.0 * f->ed + 4e-6 * FloatTestTerms::Mag(f->den)});
    return 1.01 * 2.0 * e * std::max({L1(a, b), L1(b, c), L1(c, a)}) / low;
  }

  // The box of the triangle abc grown by `by` on every side: min x, min y, max x, max y.
  static std::array<float, 4> GrownBox(Vector2 a, Vector2 b, Vector2 c, float by) noexcept {
    return {std::min({a.x, b.x, c.x}) - by, std::min({a.y, b.y, c.y}) - by, std::max({a.x, b.x, c.x}) + by,
            std::max({a.y, b.y, c.y}) + by};
  }

  // The largest |x| or |y| of the points, which bounds the rounding of the tests on them; infinity
  // when one is not a number.
  static double MaxAbs(std::span<const Vector2> points) noexcept {
    double maxAbs = 0.0;
    for (const Vector2 p : points) {
      if (std::isnan(p.x) || std::isnan(p.y)) return std::numeric_limits<double>::infinity();
      maxAbs = std::max({maxAbs, std::fabs(static_cast<double>(p.x)), std::fabs(static_cast<double>(p.y))});
    }
    return maxAbs;
  }

  // |q - p| in the L1 norm, in double precision.
  static double L1(Vector2 p, Vector2 q) noexcept {
    return std::fabs(static_cast<double>(q.x) - p.x) + std::fabs(static_cast<double>(q.y) - p.y);
  }

  // (b - a) x (c - a) in double precision: positive when a, b, c turn left. Its sign can be wrong
  // for nearly collinear points; decide with Orient.
  static double Cross(Vector2 a, Vector2 b, Vector2 c) noexcept {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
  }

  // The exact sign of (b - a) x (c - a): +1 when a, b, c turn left, -1 when they turn right, 0 when
  // they lie on one line. Exact for every finite float input; a coordinate that is not finite gives
  // the sign of Cross (0 for not a number).
  static int Orient(Vector2 a, Vector2 b, Vector2 c) noexcept {
    // The differences of floats and their products are normal doubles or exactly 0, so the bound
    // on the rounding of the double determinant holds (the first stage of an adaptive orient2d).
    const double left = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y);
    const double right = (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
    const double det = left - right;
    // Products of opposite signs, or one of them 0: det's sign is exact.
    if ((left > 0.0 && right > 0.0) || (left < 0.0 && right < 0.0)) {
      constexpr double u = DBL_EPSILON / 2.0;
      const double bound = (3.0 + 16.0 * u) * u * (std::fabs(left) + std::fabs(right));
      if (!(std::fabs(det) > bound) && std::isfinite(bound)) return OrientExactly(a, b, c);
    }
    return (det > 0.0) - (det < 0.0);
  }

  // Whether p lies in the closed triangle abc, either winding, exactly. A flat triangle holds
  // just the points of its sides.
  static bool InClosedTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) noexcept {
    const int ab = Orient(a, b, p), bc = Orient(b, c, p);
    if (ab * bc < 0) return false;
    const int ca = Orient(c, a, p);
    if (ab == 0 && bc == 0 && ca == 0) return OnSegment(a, b, p) || OnSegment(b, c, p) || OnSegment(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
  }

  // Whether p lies on the closed segment ab, exactly.
  static bool OnSegment(Vector2 a, Vector2 b, Vector2 p) noexcept {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y) && Orient(a, b, p) == 0;
  }

  // Whether the direction from the vertex c of a counter-clockwise ring (between prev and next)
  // toward m points strictly into the ring's interior there, exactly.
  static bool OpensToward(Vector2 c, Vector2 prev, Vector2 next, Vector2 m) noexcept {
    // The interior corner at c runs counter-clockwise from the edge to next round to the edge to prev.
    const bool afterNext = Orient(c, next, m) > 0, beforePrev = Orient(c, m, prev) > 0;
    return Orient(c, next, prev) > 0 ? afterNext && beforePrev : afterNext || beforePrev;
  }

  // Proper crossing of the segments ab and cd, exactly: each has its ends strictly on either side
  // of the other's line. Parallel, collinear and end-point touches do not count.
  static bool LineSegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) noexcept {
    return Orient(a, b, c) * Orient(a, b, d) < 0 && Orient(c, d, a) * Orient(c, d, b) < 0;
  }

 private:
  // Orient by the exact sum of the six products of its expansion.
  static int OrientExactly(Vector2 a, Vector2 b, Vector2 c) noexcept;
};

}  // namespace Velmor::Geometry
