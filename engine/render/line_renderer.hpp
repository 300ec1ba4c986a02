#pragma once
// A polyline drawn as a camera-facing strip, its width blended from startWidth to endWidth and its colour read
// from colorGradient along the line.
#include <vector>

#include "engine/math/vector3.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/renderer.hpp"

namespace eng {

class LineRenderer final : public Renderer {
 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer&) = default;

  int PositionCount() const noexcept { return static_cast<int>(positions_.size()); }
  // New points are at the origin.
  void SetPositionCount(int count);
  // ArgumentOutOfRange outside 0..PositionCount()-1.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  const std::vector<Vector3>& Positions() const noexcept { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Gradient colorGradient;
  bool useWorldSpace = true;  // else the points are in the object's space
  bool loop = false;
  int numCornerVertices = 0;
  int numCapVertices = 0;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace eng
