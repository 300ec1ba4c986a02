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
    const TriangleRows rows(a, b, c);
    for (int r = Row(minY, 0), r1 = Row(maxY, rows_ - 1); r <= r1; ++r) {
      // Within a row the triangle spans what it spans on the row's two edges and at a corner between.
      double lo = std::numeric_limits<double>::infinity(), hi = -lo;
      if (!rows.Span(RowBottom(r, margin), RowTop(r, margin), lo, hi)) continue;
      const auto [c0, c1] = ColumnsOf(lo - margin, hi + margin);
      for (int cell = r * cols_ + c0; cell <= r * cols_ + c1; ++cell) {
        for (int k = cellStart_[cell]; k < cellEnd_[cell]; ++k) {
          if (visit(items_[k])) return true;
        }
      }
    }
    return false;
  }

  // How many cells the box passes through.
  long CellsInBox(float minX, float minY, float maxX, float maxY) const noexcept {
    if (maxX < minX_ || minX > maxX_ || maxY < minY_ || minY > maxY_) return 0;
    return static_cast<long>(Column(maxX, cols_ - 1) - Column(minX, 0) + 1) * (Row(maxY, rows_ - 1) - Row(minY, 0) + 1);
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
          // Reported in the row below already when both spanned a column there in common.
          const bool sharedBelow = sk.prevC0 <= sk.prevC1 && sl.prevC0 <= sl.prevC1 && sk.prevC0 <= sl.prevC1 &&
                                   sl.prevC0 <= sk.prevC1;
          if (std::max(sk.c0, sl.c0) != col || sharedBelow) continue;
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
  // The x-range of a triangle within a band of rows, from its corners sorted by y.
  class TriangleRows {
   public:
    TriangleRows(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c) noexcept {
      if (b.y < a.y) std::swap(a, b);
      if (c.y < b.y) std::swap(b, c);
      if (b.y < a.y) std::swap(a, b);
      p_[0] = a, p_[1] = b, p_[2] = c;
      for (int e = 0; e < 3; ++e) {
        const eng::Vector2 p = p_[kFrom[e]], q = p_[kTo[e]];
        const double dy = static_cast<double>(q.y) - p.y;
        runOverRise_[e] = dy > 0.0 ? (static_cast<double>(q.x) - p.x) / dy : 0.0;
      }
    }
    // Widens [lo, hi] by the part of the triangle between y0 and y1; false when it misses the band.
    bool Span(double y0, double y1, double& lo, double& hi) const noexcept {
      const double ya = p_[0].y, yb = p_[1].y, yc = p_[2].y;
      if (!(y1 >= ya && y0 <= yc)) return !(ya <= yc) && Whole(lo, hi);  // NaN: everything
      for (const double y : {std::clamp(y0, ya, yc), std::clamp(y1, ya, yc)}) {
        At(0, y, lo, hi);
        At(y <= yb ? 1 : 2, y, lo, hi);
      }
      if (yb >= y0 && yb <= y1) {
        lo = std::min(lo, static_cast<double>(p_[1].x)), hi = std::max(hi, static_cast<double>(p_[1].x));
      }
      return true;
    }

   private:
    // x of edge e at height y (y within its ends' heights).
    void At(int e, double y, double& lo, double& hi) const noexcept {
      const eng::Vector2 p = p_[kFrom[e]], q = p_[kTo[e]];
      const double dy = static_cast<double>(q.y) - p.y;
      double x;
      if (dy > 0.0) {
        x = p.x + (y - p.y) * runOverRise_[e];
        x = std::clamp(x, static_cast<double>(std::min(p.x, q.x)), static_cast<double>(std::max(p.x, q.x)));
        lo = std::min(lo, x), hi = std::max(hi, x);
      } else {
        lo = std::min({lo, static_cast<double>(p.x), static_cast<double>(q.x)});
        hi = std::max({hi, static_cast<double>(p.x), static_cast<double>(q.x)});
      }
    }
    bool Whole(double& lo, double& hi) const noexcept {
      lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
      return true;
    }
    // The edges from the lowest corner to the highest, to the middle one, and from the middle one up.
    static constexpr int kFrom[3]{0, 0, 1}, kTo[3]{2, 1, 2};
    eng::Vector2 p_[3];
    double runOverRise_[3];
  };
  // A row's bottom and top, grown by margin and the rounding of Row().
  double RowBottom(int r, float margin) const noexcept {
    return rows_ > 1 ? minY_ + r * cellH_ - (margin + rowSlack_) : -std::numeric_limits<double>::infinity();
  }
  double RowTop(int r, float margin) const noexcept {
    return rows_ > 1 ? minY_ + (r + 1) * cellH_ + (margin + rowSlack_) : std::numeric_limits<double>::infinity();
  }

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
  std::vector<int> slot_;    // point -> its position in items_
  std::vector<int> cellOf_;  // point -> its cell
};

}  // namespace Velmor::Geometry
