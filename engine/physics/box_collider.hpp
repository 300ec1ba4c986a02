#pragma once
// A box of `size` around `centre`, both in the transform's local space.
#include "engine/physics/collider.hpp"

namespace eng {

class BoxCollider : public Collider {
 public:
  using Collider::Centre;
  using Collider::SetCentre;
  Vector3 Size() const noexcept { return size_; }
  void SetSize(Vector3 size) { size_ = size; ShapeChanged(); }

 protected:
  ColliderShape BuildShape(Vector3 scale) const override;

 private:
  Vector3 size_ = Vector3::one;
};

}  // namespace eng
