#pragma once
// The nodes left of a ring that an ear clipping cuts down, found by where they lie: a ring of many
// nodes keeps them in a grid, a small one is read node by node, cheaper than building the grid.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/math/vector2.hpp"
#include "mesh/outline/triangulation_grid.hpp"

namespace Velmor::Geometry {

class LiveNodes {
 public:
  // Nodes 0 to count - 1: node i lies at at(i), and those for which left(i) is false are gone.
  template <class At, class Left>
  void Index(std::size_t count, At&& at, Left&& left) {
    left_.resize(count), points_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      left_[i] = left(static_cast<int>(i));
      points_[i] = at(static_cast<int>(i));
    }
    gridded_ = count > kFewNodes;
    if (!gridded_) return;
    grid_.Build(points_);
    for (std::size_t i = 0; i < count; ++i) {
      if (!left_[i]) grid_.Remove(static_cast<int>(i));
    }
  }

  void Remove(int node) {
    left_[static_cast<std::size_t>(node)] = 0;
    if (gridded_) grid_.Remove(node);
  }

  // A box: min x, min y, max x, max y.
  using Box = std::array<float, 4>;

  // Calls visit(node) for the nodes left in the cells the box passes through (every node left of a
  // small ring) until visit returns true; returns whether one did.
  template <class Visit>
  bool AnyInBox(Box box, Visit&& visit) const {
    if (!gridded_) return AnyLeft(visit);
    return grid_.AnyInBox(box[0], box[1], box[2], box[3], visit);
  }

  // The same near the triangle abc, whose nodes sought lie in box: the cells of the box where they
  // are at most boxCells, else the cells that the triangle grown by margin passes through.
  template <class Visit>
  bool AnyNear(Box box, eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, float margin, long boxCells,
               Visit&& visit) const {
    if (!gridded_) return AnyLeft(visit);
    if (grid_.CellsInBox(box[0], box[1], box[2], box[3]) <= boxCells) {
      return grid_.AnyInBox(box[0], box[1], box[2], box[3], visit);
    }
    return grid_.AnyInTriangle(a, b, c, margin, visit);
  }

 private:
  // Rings of at most this many nodes are not put in a grid.
  static constexpr std::size_t kFewNodes = 40;

  template <class Visit>
  bool AnyLeft(Visit&& visit) const {
    for (std::size_t i = 0; i < left_.size(); ++i) {
      if (left_[i] && visit(static_cast<int>(i))) return true;
    }
    return false;
  }

  std::vector<char> left_;  // per node whether it is left
  std::vector<eng::Vector2> points_;
  TriangulationGrid grid_;
  bool gridded_ = false;
};

}  // namespace Velmor::Geometry
