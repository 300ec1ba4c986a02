/*
 * Builds the flat arrays that the grid's query templates read. Each Build first finds the bounds,
 * has Shape pick the cell layout from them, then runs a counting sort: cell sizes are summed into
 * cellStart_, and cellEnd_ serves as write cursor until it rests at the end of the cell's items.
 * Points land in one cell and can later be taken out by Remove; segments land in several, with
 * column spans that let AnyPair skip repeats.
 */
#include "mesh/outline/triangulation_grid.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace Velmor::Geometry {

void TriangulationGrid::Shape(float minX, float minY, float maxX, float maxY, std::size_t count) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  minX_ = minX, minY_ = minY, maxX_ = maxX, maxY_ = maxY;
  const float w = maxX - minX, h = maxY - minY;
  cols_ = rows_ = 1;
  // Empty input also lands here, since its bounds stay at inf and -inf. Infinite bounds keep the
  // queries' early box rejection from dropping anything.
  if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(minX) || !std::isfinite(minY)) {
    minX_ = minY_ = -inf, maxX_ = maxY_ = inf;
  } else if (count > 1) {
    // About one cell per item, shaped after the bounds; flat bounds get a single row or column.
    const double n = static_cast<double>(count);
    // The floor keeps flat bounds from dividing by zero. For example, 100 items over 40 by 10 give
    // sqrt(100 * 40 / 10) = 20 columns and 100 / 20 = 5 rows.
    const double ww = std::max<double>(w, 1e-30), hh = std::max<double>(h, 1e-30);
    cols_ = static_cast<int>(std::ceil(std::clamp(std::sqrt(n * ww / hh), 1.0, n)));
    rows_ = static_cast<int>(std::clamp(std::ceil(n / cols_), 1.0, n));
  }
  // If all points coincide, w is 0 with several columns and the factor is infinite; Cell() then
  // gets 0 * inf = NaN and falls back to nanCell.
  invCellW_ = cols_ > 1 ? static_cast<float>(cols_) / w : 0.0f;
  invCellH_ = rows_ > 1 ? static_cast<float>(rows_) / h : 0.0f;
  cellH_ = (static_cast<double>(maxY_) - minY_) / rows_;
  // Row() rounds by less than this.
  rowSlack_ = 4.0 * FLT_EPSILON * (std::fabs(minY_) + std::fabs(maxY_)) + 1e-6 * cellH_;
}

// cellsOf runs twice per item and must emit the same cells both times, or the second pass writes
// outside the ranges counted by the first.
template <class CellsOf>
void TriangulationGrid::Fill(std::size_t count, CellsOf&& cellsOf) {
  const int cells = cols_ * rows_;
  cellStart_.assign(static_cast<std::size_t>(cells) + 1, 0);
  for (std::size_t i = 0; i < count; ++i) cellsOf(i, [&](int cell) { ++cellStart_[cell + 1]; });
  // Counts of 2, 0 and 1 become starts 0, 2, 2, 3.
  for (int cell = 0; cell < cells; ++cell) cellStart_[cell + 1] += cellStart_[cell];
  items_.resize(static_cast<std::size_t>(cellStart_[cells]));
  cellEnd_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < count; ++i) {
    cellsOf(i, [&](int cell) { items_[cellEnd_[cell]++] = static_cast<int>(i); });
  }
}

void TriangulationGrid::Build(std::span<const eng::Vector2> points) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
  for (const eng::Vector2 p : points) {
    minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    // std::min and std::max pass over a NaN here, so it has to be flagged through minX, which then
    // stays -inf.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) minX = -inf;
  }
  Shape(minX, minY, maxX, maxY, points.size());
  cellOf_.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) cellOf_[i] = Row(points[i].y, 0) * cols_ + Column(points[i].x, 0);
  Fill(points.size(), [&](std::size_t i, auto emit) { emit(cellOf_[i]); });
  slot_.resize(points.size());
  for (std::size_t k = 0; k < items_.size(); ++k) slot_[items_[k]] = static_cast<int>(k);
}

void TriangulationGrid::Build(std::span<const Segment> segments, float margin) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
  for (const Segment& s : segments) {
    minX = std::min({minX, s.a.x, s.b.x}), minY = std::min({minY, s.a.y, s.b.y});
    maxX = std::max({maxX, s.a.x, s.b.x}), maxY = std::max({maxY, s.a.y, s.b.y});
    if (!std::isfinite(s.a.x) || !std::isfinite(s.a.y) || !std::isfinite(s.b.x) || !std::isfinite(s.b.y)) minX = -inf;
  }
  if (!std::isfinite(margin)) minX = -inf;
  Shape(minX - margin, minY - margin, maxX + margin, maxY + margin, segments.size());

  // One run of cells per segment and row, then a counting sort of the cells into items_.
  struct Run {
    int cell, count, owner, prevC0, prevC1;
  };
  std::vector<Run> runs;
  runs.reserve(segments.size() * 2);
  const int cells = cols_ * rows_;
  cellStart_.assign(static_cast<std::size_t>(cells) + 1, 0);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& s = segments[i];
    const int r0 = Row(std::min(s.a.y, s.b.y) - margin, 0), r1 = Row(std::max(s.a.y, s.b.y) + margin, rows_ - 1);
    const double runOverRise = RunOverRise(s);
    // 1, 0 is an empty column range, so AnyPair sees nothing shared below a segment's first row.
    int prevC0 = 1, prevC1 = 0;
    for (int r = r0; r <= r1; ++r) {
      const auto range = RowRange(s, runOverRise, r, margin);
      const auto [c0, c1] = range ? ColumnsOf(range->first, range->second) : std::pair{1, 0};
      if (c0 <= c1) {
        runs.push_back({r * cols_ + c0, c1 - c0 + 1, static_cast<int>(i), prevC0, prevC1});
        for (int c = c0; c <= c1; ++c) ++cellStart_[static_cast<std::size_t>(r * cols_ + c) + 1];
      }
      prevC0 = c0, prevC1 = c1;
    }
  }
  for (int cell = 0; cell < cells; ++cell) cellStart_[cell + 1] += cellStart_[cell];
  items_.resize(static_cast<std::size_t>(cellStart_[cells]));
  spans_.resize(items_.size());
  cellEnd_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (const Run& run : runs) {
    // Every cell of a run stores the run's first column: runs over columns 2-5 and 4-7 are paired
    // only in column 4, the larger of the two.
    const int c0 = run.cell % cols_;
    for (int cell = run.cell; cell < run.cell + run.count; ++cell) {
      const int k = cellEnd_[cell]++;
      items_[k] = run.owner;
      spans_[k] = {c0, run.prevC0, run.prevC1};
    }
  }
  slot_.clear();
  cellOf_.clear();
}

double TriangulationGrid::RunOverRise(const Segment& s) noexcept {
  const double dy = static_cast<double>(s.b.y) - s.a.y;
  return dy != 0.0 && std::isfinite(dy) ? (static_cast<double>(s.b.x) - s.a.x) / dy
                                        : std::numeric_limits<double>::quiet_NaN();
}

std::optional<std::pair<double, double>> TriangulationGrid::RowRange(const Segment& s, double runOverRise, int r,
                                                                     float margin) const noexcept {
  double lo = std::min(s.a.x, s.b.x), hi = std::max(s.a.x, s.b.x);
  if (rows_ > 1) {
    const double slack = margin + rowSlack_;
    const double y0 = minY_ + r * cellH_ - slack, y1 = minY_ + (r + 1) * cellH_ + slack;
    const double yLo = std::min(s.a.y, s.b.y), yHi = std::max(s.a.y, s.b.y);
    if (yHi < y0 || yLo > y1) return std::nullopt;
    if (std::isfinite(runOverRise)) {
      // Heights are clamped to the segment's ends so the line is not extended past them. From (0,
      // 0) to (10, 10), a row from y = 2 to 4 gives x from 2 to 4, before slack and margin.
      const double x0 = s.a.x + (std::clamp(y0, yLo, yHi) - s.a.y) * runOverRise;
      const double x1 = s.a.x + (std::clamp(y1, yLo, yHi) - s.a.y) * runOverRise;
      lo = std::max(lo, std::min(x0, x1)), hi = std::min(hi, std::max(x0, x1));
    }
  }
  return std::pair{lo - margin, hi + margin};
}

// Swaps the point with its cell's last live item and shortens the cell by one: 7, 3, 9 without 7
// becomes 9, 3 with 7 behind the end. The point must still be in a grid built from points, as a
// second call would cut off another one.
void TriangulationGrid::Remove(int point) {
  const int k = slot_[point];
  const int last = --cellEnd_[cellOf_[point]];
  const int moved = items_[last];
  items_[k] = moved;
  slot_[moved] = k;
  items_[last] = point;
  slot_[point] = last;
}

}  // namespace Velmor::Geometry
