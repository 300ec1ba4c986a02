#pragma once
// Uniform grid of about one cell per item; the outline triangulation uses it to find the few
// points or edges near a triangle or an edge.
#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/vector2.hpp"

namespace Velmor::Geometry {

class TriangulationGrid {
 public:
  struct Segment {
    eng::Vector2 a, b;
  };

  // Items are identified by their position in the span. Anything not finite puts every item in
  // one cell, so queries stay correct, only slower.
  void Build(std::span<const eng::Vector2> points);
  // Each segment, grown by margin, goes into every cell it passes through.
  void Build(std::span<const Segment> segments, float margin);

  // Takes a point out of the grid.
  void Remove(int point);

  // Calls visit(point) for the points in the cells that the triangle abc, grown by margin, passes
  // through, row by row, until visit returns true; returns whether one did.
  template <class Visit>
  bool AnyInTriangle(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, float margin, Visit&& visit) const {
    const float minX = std::min({a.x, b.x, c.x}) - margin, maxX = std::max({a.x, b.x, c.x}) + margin;
    const float minY = std::min({a.y, b.y, c.y}) - margin, maxY = std::max({a.y, b.y, c.y}) + margin;
    if (maxX < minX_ || minX > maxX_ || maxY < minY_ || minY > maxY_) return false;
    const Segment edges[3]{{a, b}, {b, c}, {c, a}};
    const double runOverRise[3]{RunOverRise(edges[0]), RunOverRise(edges[1]), RunOverRise(edges[2])};
    for (int r = Row(minY, 0), r1 = Row(maxY, rows_ - 1); r <= r1; ++r) {
      // Within a row the triangle spans what its edges span there.
      double lo = std::numeric_limits<double>::infinity(), hi = -lo;
      for (int e = 0; e < 3; ++e) {
        if (const auto range = RowRange(edges[e], runOverRise[e], r, margin)) {
          lo = std::min(lo, range->first), hi = std::max(hi, range->second);
        }
      }
      if (lo > hi) continue;
      const auto [c0, c1] = ColumnsOf(lo, hi);
      for (int cell = r * cols_ + c0; cell <= r * cols_ + c1; ++cell) {
        for (int k = cellStart_[cell]; k < cellEnd_[cell]; ++k) {
          if (visit(items_[k])) return true;
        }
      }
    }
    return false;
  }

  // Calls visit(point) for the points in the cells that the box passes through, row by row, until
  // visit returns true; returns whether one did.
  template <class Visit>
  bool AnyInBox(float minX, float minY, float maxX, float maxY, Visit&& visit) const {
    if (maxX < minX_ || minX > maxX_ || maxY < minY_ || minY > maxY_) return false;
    const int c0 = Column(minX, 0), c1 = Column(maxX, cols_ - 1);
    for (int r = Row(minY, 0), r1 = Row(maxY, rows_ - 1); r <= r1; ++r) {
      for (int cell = r * cols_ + c0; cell <= r * cols_ + c1; ++cell) {
        for (int k = cellStart_[cell]; k < cellEnd_[cell]; ++k) {
          if (visit(items_[k])) return true;
        }
      }
    }
    return false;
  }

  // Calls visit(i, j), i < j, for every two segments sharing a cell until visit returns true;
  // returns whether one did. A pair comes once per run of rows in which it shares cells, in the
  // first cell it shares in the run's first row.
  template <class Visit>
  bool AnyPair(Visit&& visit) const {
    for (std::size_t cell = 0; cell + 1 < cellStart_.size(); ++cell) {
      const int col = static_cast<int>(cell % static_cast<std::size_t>(cols_));
      for (int k = cellStart_[cell]; k < cellEnd_[cell]; ++k) {
        const Span& sk = spans_[k];
        for (int l = k + 1; l < cellEnd_[cell]; ++l) {
          const Span& sl = spans_[l];
          if (std::max(sk.c0, sl.c0) != col || (sk.prevC0 <= sl.prevC1 && sl.prevC0 <= sk.prevC1)) continue;
          if (visit(std::min(items_[k], items_[l]), std::max(items_[k], items_[l]))) return true;
        }
      }
    }
    return false;
  }

 private:
  // Column or row of a coordinate, clamped to the grid; NaN gives nanCell.
  static int Cell(float f, float origin, float invSize, int count, int nanCell) noexcept {
    const float cell = (f - origin) * invSize;
    if (cell >= static_cast<float>(count - 1)) return count - 1;
    if (cell >= 0.0f) return static_cast<int>(cell);
    if (cell < 0.0f) return 0;
    return nanCell;
  }
  int Column(float x, int nanCell) const noexcept { return Cell(x, minX_, invCellW_, cols_, nanCell); }
  int Row(float y, int nanCell) const noexcept { return Cell(y, minY_, invCellH_, rows_, nanCell); }
  // Run over rise of s; NaN when it is flat or not finite.
  static double RunOverRise(const Segment& s) noexcept;
  // The x-range of the part of s (grown by margin) within row r; nothing when it misses the row.
  std::optional<std::pair<double, double>> RowRange(const Segment& s, double runOverRise, int r,
                                                    float margin) const noexcept;
  std::pair<int, int> ColumnsOf(double lo, double hi) const noexcept {
    return {Column(static_cast<float>(lo), 0), Column(static_cast<float>(hi), cols_ - 1)};
  }

  // Sizes the grid for count items within the bounds (or one cell when they are not finite).
  void Shape(float minX, float minY, float maxX, float maxY, std::size_t count);
  // Counting sort: cellsOf(item, emit) calls emit(cell) for each cell of the item.
  template <class CellsOf>
  void Fill(std::size_t count, CellsOf&& cellsOf);

  float minX_ = 0.0f, minY_ = 0.0f, maxX_ = -1.0f, maxY_ = -1.0f;
  float invCellW_ = 0.0f, invCellH_ = 0.0f;
  double cellH_ = 0.0, rowSlack_ = 0.0;  // row height; bound on the rounding of Row()
  int cols_ = 1, rows_ = 1;
  std::vector<int> cellStart_{0, 0}, cellEnd_{0};
  std::vector<int> items_;
  // Per segment item: the columns its segment spans in the item's row and in the row below.
  struct Span {
    int c0, prevC0, prevC1;
  };
  std::vector<Span> spans_;
  std::vector<int> slot_;  // point -> its position in items_
};

}  // namespace Velmor::Geometry
