#pragma once
// Random outlines whose holes touch: unit-square holes in the cells of a rectangle (sharing edges
// with each other and with the hull), diamond holes touching each other and the hull at single
// points, hulls touching themselves, stars with a hole, and stars snapped to a coarse grid.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/math/vector2.hpp"

namespace touchingoutlines {

using eng::Vector2;
using Rings = std::vector<std::vector<Vector2>>;  // the hull, then the holes

// A ring turned to start at a random point and, at random, reversed.
inline void Shuffle(std::mt19937& rng, std::vector<Vector2>& ring) {
  std::rotate(ring.begin(), ring.begin() + std::uniform_int_distribution<std::size_t>(0, ring.size() - 1)(rng), ring.end());
  if (std::bernoulli_distribution(0.5)(rng)) std::reverse(ring.begin(), ring.end());
}

// The w x h rectangle at origin with, at random, points on its sides at every step along them.
inline std::vector<Vector2> Rectangle(std::mt19937& rng, Vector2 origin, int w, int h, float step) {
  std::bernoulli_distribution extra(0.5);
  const auto at = [&](float x, float y) { return Vector2{origin.x + x * step, origin.y + y * step}; };
  std::vector<Vector2> hull;
  const auto side = [&](Vector2 from, Vector2 dir, int n) {
    for (int i = 0; i < n; ++i) {
      if (i == 0 || extra(rng)) hull.push_back(at(from.x + dir.x * i, from.y + dir.y * i));
    }
  };
  side({0, 0}, {1, 0}, w);
  side({static_cast<float>(w), 0}, {0, 1}, h);
  side({static_cast<float>(w), static_cast<float>(h)}, {-1, 0}, w);
  side({0, static_cast<float>(h)}, {0, -1}, h);
  return hull;
}

// Holes in random cells of a rectangle of cells: neighbours share edges, border cells share the
// hull's sides, and a free cell may be shut in by holes all round. At least one cell stays free.
inline Rings SquareGrid(std::mt19937& rng) {
  std::uniform_int_distribution<int> size(2, 8);
  const int w = size(rng), h = size(rng);
  const Vector2 origin{static_cast<float>(std::uniform_int_distribution<int>(-100, 100)(rng)), -20.0f};
  Rings rings{Rectangle(rng, origin, w, h, 1.0f)};
  std::bernoulli_distribution pick(0.45);
  bool free = false;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!pick(rng) || (!free && x == w - 1 && y == h - 1)) {
        free = true;
        continue;
      }
      const Vector2 c{origin.x + x, origin.y + y};
      std::vector<Vector2> hole{c, {c.x + 1, c.y}, {c.x + 1, c.y + 1}, {c.x, c.y + 1}};
      Shuffle(rng, hole);
      rings.push_back(hole);
    }
  }
  return rings;
}

// Diamonds in random cells, their corners at the middles of the cell's sides: neighbours touch at
// a point, border diamonds touch the hull at a point (a hull vertex or not).
inline Rings DiamondGrid(std::mt19937& rng) {
  std::uniform_int_distribution<int> size(2, 8);
  const int w = size(rng), h = size(rng);
  const Vector2 origin{static_cast<float>(std::uniform_int_distribution<int>(-100, 100)(rng)), 5.0f};
  Rings rings{Rectangle(rng, origin, 2 * w, 2 * h, 0.5f)};
  std::bernoulli_distribution pick(0.6);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!pick(rng)) continue;
      const Vector2 c{origin.x + x + 0.5f, origin.y + y + 0.5f};
      std::vector<Vector2> hole{{c.x, c.y - 0.5f}, {c.x + 0.5f, c.y}, {c.x, c.y + 0.5f}, {c.x - 0.5f, c.y}};
      Shuffle(rng, hole);
      rings.push_back(hole);
    }
  }
  return rings;
}

// A row of squares joined at their corners into one hull ring that passes each joint twice, with
// a hole in some of the squares touching the joint.
inline Rings SelfTouchingHull(std::mt19937& rng) {
  const int n = std::uniform_int_distribution<int>(2, 6)(rng);
  std::vector<Vector2> hull;
  // Along the bottom corners forward, then along the top corners back.
  for (int i = 0; i < n; ++i) hull.insert(hull.end(), {{2.0f * i, 0}, {2.0f * i + 1, -1}, {2.0f * i + 2, 0}});
  for (int i = n - 1; i >= 0; --i) hull.insert(hull.end(), {{2.0f * i + 2, 0}, {2.0f * i + 1, 1}, {2.0f * i, 0}});
  // Each joint once per pass in each direction: drop the repeats next to each other.
  std::vector<Vector2> ring;
  for (const Vector2 p : hull) {
    if (ring.empty() || !Vector2::ExactlyEqual(ring.back(), p)) ring.push_back(p);
  }
  if (Vector2::ExactlyEqual(ring.front(), ring.back())) ring.pop_back();
  Rings rings{ring};
  for (int i = 0; i < n; ++i) {
    if (!std::bernoulli_distribution(0.5)(rng)) continue;
    // A triangle from the square's left joint into its middle.
    std::vector<Vector2> hole{{2.0f * i, 0}, {2.0f * i + 1, -0.5f}, {2.0f * i + 1, 0.5f}};
    Shuffle(rng, hole);
    rings.push_back(hole);
  }
  return rings;
}

// A star of n points round the origin, each at a random angle within its share of the turn and a
// radius between r0 and r1 times scale.
inline std::vector<Vector2> Star(std::mt19937& rng, int n, float r0, float r1, float scale) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<Vector2> ring;
  for (int i = 0; i < n; ++i) {
    const float a = (static_cast<float>(i) + 0.8f * unit(rng)) * 6.2831853f / static_cast<float>(n);
    const float r = r0 + (r1 - r0) * unit(rng);
    ring.push_back({std::cos(a) * r * scale, std::sin(a) * r * scale});
  }
  return ring;
}

// A star-shaped outline round centre: n random angles in order, each at a random radius from 2
// to 10; snapped to a grid of side snap when snap > 0, which brings collinear runs, repeated
// points, touching corners and exact ties.
inline std::vector<Vector2> SnappedStar(std::mt19937& rng, int n, float snap, Vector2 centre) {
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f), radius(0.2f, 1.0f);
  std::vector<float> angles(static_cast<std::size_t>(n));
  for (float& a : angles) a = angle(rng);
  std::sort(angles.begin(), angles.end());
  std::vector<Vector2> points;
  for (const float a : angles) {
    const float r = radius(rng);
    Vector2 p{std::cos(a) * r * 10.0f, std::sin(a) * r * 10.0f};
    if (snap > 0.0f) p = {std::round(p.x / snap) * snap, std::round(p.y / snap) * snap};
    points.push_back({centre.x + p.x, centre.y + p.y});
  }
  return points;
}

// A star round the origin with a smaller star as its hole (n >= 8, so that the hull stays clear
// of the hole).
inline Rings StarWithHole(std::mt19937& rng, int n, float scale) {
  Rings rings{Star(rng, n, 0.6f, 1.0f, scale)};
  rings.push_back(Star(rng, n, 0.1f, 0.4f, scale));
  return rings;
}

}  // namespace touchingoutlines
