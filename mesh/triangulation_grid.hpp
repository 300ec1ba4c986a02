#pragma once
// Uniform grid of about one cell per item; the outline triangulation uses it to find the few
// points or edges near a triangle or an edge.
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/vector2.hpp"

namespace Velmor::Geometry {

class TriangulationGrid {
 public:
  struct Box {
    float minX, minY, maxX, maxY;
  };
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

  // Calls visit(point) for the points in the cells the box touches until visit returns true;
  // returns whether one did.
  template <class Visit>
  bool Any(const Box& box, Visit&& visit) const {
    if (box.maxX < minX_ || box.minX > maxX_ || box.maxY < minY_ || box.minY > maxY_) return false;
    const int c0 = Column(box.minX, 0), c1 = Column(box.maxX, cols_ - 1);
    const int r0 = Row(box.minY, 0), r1 = Row(box.maxY, rows_ - 1);
    for (int r = r0; r <= r1; ++r) {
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
  // Columns of the part of s (grown by margin) within row r; empty (c0 > c1) when it misses the row.
  std::pair<int, int> Columns(const Segment& s, int r, float margin) const noexcept;

  // Sizes the grid for count items within the bounds (or one cell when they are not finite).
  void Shape(float minX, float minY, float maxX, float maxY, std::size_t count);
  // Counting sort: cellsOf(item, emit) calls emit(cell) for each cell of the item.
  template <class CellsOf>
  void Fill(std::size_t count, CellsOf&& cellsOf);

  float minX_ = 0.0f, minY_ = 0.0f, maxX_ = -1.0f, maxY_ = -1.0f;
  float invCellW_ = 0.0f, invCellH_ = 0.0f;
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
