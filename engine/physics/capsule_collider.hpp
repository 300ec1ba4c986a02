#pragma once
// A capsule around `centre` (local space) of total `height` (end to end) along `direction`: 0 x, 1 y, 2 z.
// The direction is stored as given; a value outside 0..2 lies along y.
#include "engine/physics/collider.hpp"

namespace eng {

class CapsuleCollider : public Collider {
 public:
  using Collider::Centre;
  using Collider::SetCentre;
  float Radius() const noexcept { return radius_; }
  void SetRadius(float radius) { radius_ = radius; ShapeChanged(); }
  float Height() const noexcept { return height_; }
  void SetHeight(float height) { height_ = height; ShapeChanged(); }
  int Direction() const noexcept { return direction_; }
  void SetDirection(int direction) { direction_ = direction; ShapeChanged(); }

 protected:
  ColliderShape BuildShape(Vector3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace eng
