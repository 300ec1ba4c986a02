#pragma once
// A sphere around `centre` (local space); the radius scales with the largest axis of the transform's scale.
#include "engine/physics/collider.hpp"

namespace eng {

class SphereCollider : public Collider {
 public:
  using Collider::Centre;
  using Collider::SetCentre;
  float Radius() const noexcept { return radius_; }
  void SetRadius(float radius) { radius_ = radius; ShapeChanged(); }

 protected:
  ColliderShape BuildShape(Vector3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
