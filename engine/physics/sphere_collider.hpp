#pragma once
// A sphere around `centre` (local space); the radius scales with the largest axis of the transform's scale.
#include "engine/physics/collider.hpp"

namespace eng {

class SphereCollider : public Collider {
 public:
  Vector3 Centre() const noexcept { return centre_; }
  void SetCentre(Vector3 centre) { centre_ = centre; ShapeChanged(); }
  float Radius() const noexcept { return radius_; }
  void SetRadius(float radius) { radius_ = radius; ShapeChanged(); }

 protected:
  ColliderShape BuildShape(Vector3 scale) const override;
  Vector3 ShapeCentre() const override { return centre_; }

 private:
  Vector3 centre_;
  float radius_ = 0.5f;
};

}  // namespace eng
