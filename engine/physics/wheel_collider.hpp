#pragma once
// Wheel values (mass, radius, centre) as data: a wheel takes no part in the simulation.
#include "engine/physics/collider.hpp"

namespace eng {

class WheelCollider : public Collider {
 public:
  float Mass() const noexcept { return mass_; }
  void SetMass(float mass) noexcept { mass_ = mass; }
  float Radius() const noexcept { return radius_; }
  void SetRadius(float radius) noexcept { radius_ = radius; }
  Vector3 Centre() const noexcept { return centre_; }
  void SetCentre(Vector3 centre) noexcept { centre_ = centre; }

 protected:
  ColliderShape BuildShape(Vector3) const override { return {}; }
  Vector3 ShapeCentre() const override { return centre_; }

 private:
  float mass_ = 20.0f;
  float radius_ = 0.5f;
  Vector3 centre_;
};

}  // namespace eng
