#pragma once
// Axis-aligned 2D rectangle: position (x, y) of its minimum corner, width and height.
// A negative width or height puts the "minimum" corner on the other side (xMin > xMax).
// `==` is exact.
#include "engine/math/vector2.hpp"

namespace eng {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static const Rect zero;
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) noexcept {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const noexcept { return x; }
  constexpr float yMin() const noexcept { return y; }
  constexpr float xMax() const noexcept { return x + width; }
  constexpr float yMax() const noexcept { return y + height; }
  constexpr Vector2 position() const noexcept { return {x, y}; }
  constexpr Vector2 size() const noexcept { return {width, height}; }
  constexpr Vector2 min() const noexcept { return {xMin(), yMin()}; }
  constexpr Vector2 max() const noexcept { return {xMax(), yMax()}; }
  constexpr Vector2 center() const noexcept { return {x + width / 2.0f, y + height / 2.0f}; }

  // Setters that move one edge and keep the opposite one.
  constexpr void SetXMin(float v) noexcept { float xm = xMax(); x = v; width = xm - v; }
  constexpr void SetYMin(float v) noexcept { float ym = yMax(); y = v; height = ym - v; }
  constexpr void SetXMax(float v) noexcept { width = v - x; }
  constexpr void SetYMax(float v) noexcept { height = v - y; }
  constexpr void SetMinMax(Vector2 mn, Vector2 mx) noexcept { *this = MinMaxRect(mn.x, mn.y, mx.x, mx.y); }
  // Keeps the size.
  constexpr void SetCenter(Vector2 c) noexcept { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }

  // Min edges included, max edges excluded. allowInverse also accepts rectangles with a negative
  // width or height (their edges are swapped first).
  bool Contains(Vector2 point) const noexcept;
  bool Contains(Vector2 point, bool allowInverse) const noexcept;
  // Strict overlap of the open interiors.
  bool Overlaps(const Rect& other) const noexcept;
  bool Overlaps(const Rect& other, bool allowInverse) const noexcept;
  // (point - min) / size per axis, clamped to [0, 1]; and back.
  static Vector2 PointToNormalized(const Rect& r, Vector2 point) noexcept;
  static Vector2 NormalizedToPoint(const Rect& r, Vector2 normalized) noexcept;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

constexpr bool operator==(const Rect& a, const Rect& b) noexcept {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace eng
