/*
 * Tests points and rectangles against a rectangle's edges and converts between positions and
 * fractions of its size. The allowInverse overloads first sort the edges with Ordered, so a
 * rectangle whose minimum exceeds its maximum still covers its area.
 */
#include "engine/math/rect.hpp"

#include "engine/math/scalar.hpp"

namespace eng {

namespace {

struct Edges {
  float x0, y0, x1, y1;
};

// Each axis is swapped on its own: x edges 10 and 4 become 4 and 10 while y stays.
Edges Ordered(const Rect& r) {
  Edges e{r.xMin(), r.yMin(), r.xMax(), r.yMax()};
  if (e.x0 > e.x1) {
    const float t = e.x0;
    e.x0 = e.x1, e.x1 = t;
  }
  if (e.y0 > e.y1) {
    const float t = e.y0;
    e.y0 = e.y1, e.y1 = t;
  }
  return e;
}

}  // namespace

// The upper edges are excluded, so a point on a border shared by two rectangles belongs to just
// one.
bool Rect::Contains(Vector2 p) const noexcept { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }

bool Rect::Contains(Vector2 p, bool allowInverse) const noexcept {
  if (!allowInverse) return Contains(p);
  const Edges e = Ordered(*this);
  return p.x >= e.x0 && p.x < e.x1 && p.y >= e.y0 && p.y < e.y1;
}

// Strict comparisons mean that rectangles which only touch do not overlap.
bool Rect::Overlaps(const Rect& o) const noexcept {
  return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& o, bool allowInverse) const noexcept {
  if (!allowInverse) return Overlaps(o);
  const Edges a = Ordered(*this);
  const Edges b = Ordered(o);
  return b.x1 > a.x0 && b.x0 < a.x1 && b.y1 > a.y0 && b.y0 < a.y1;
}

Vector2 Rect::PointToNormalized(const Rect& r, Vector2 p) noexcept {
  return {Mathf::InverseLerp(r.xMin(), r.xMax(), p.x), Mathf::InverseLerp(r.yMin(), r.yMax(), p.y)};
}

Vector2 Rect::NormalizedToPoint(const Rect& r, Vector2 n) noexcept {
  return {Mathf::LerpUnclamped(r.xMin(), r.xMax(), n.x), Mathf::LerpUnclamped(r.yMin(), r.yMax(), n.y)};
}

}  // namespace eng
