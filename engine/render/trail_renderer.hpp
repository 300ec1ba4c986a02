#pragma once
// A trail behind a moving object: while emitting, a point is added each frame the object has moved at least
// minVertexDistance from the last point; points older than time seconds are dropped. With autodestruct the
// object is destroyed once no point has been added for time seconds and none is left.
#include <vector>

#include "engine/math/vector3.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/renderer.hpp"

namespace eng {

class TrailRenderer final : public Renderer {
 public:
  struct Point {
    Vector3 position;  // world
    float birth = 0.0f;  // scaled seconds
  };

  TrailRenderer() = default;
  TrailRenderer(const TrailRenderer& other);

  float time = 5.0f;
  float minVertexDistance = 0.1f;
  bool autodestruct = false;
  bool emitting = true;
  Gradient colorGradient;
  int numCornerVertices = 0;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;

  // Oldest first.
  const std::vector<Point>& Points() const noexcept { return points_; }
  int PositionCount() const noexcept { return static_cast<int>(points_.size()); }
  void Clear() noexcept {
    points_.clear();
    hasLast_ = false;
  }

  // One frame at scaled time now (the render system calls it).
  void Advance(float now);

 private:
  std::vector<Point> points_;
  Vector3 last_;  // the last point added, also after it expired
  bool hasLast_ = false;
  float lastAdded_ = -1.0f;
};

}  // namespace eng
