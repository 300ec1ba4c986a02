#pragma once
// A box of `size` around `centre`, both in the transform's local space.
#include "engine/physics/collider.hpp"

namespace eng {

class BoxCollider : public Collider {
 public:
  Vector3 Centre() const noexcept { return centre_; }
  void SetCentre(Vector3 centre) { centre_ = centre; ShapeChanged(); }
  Vector3 Size() const noexcept { return size_; }
  void SetSize(Vector3 size) { size_ = size; ShapeChanged(); }

 protected:
  ColliderShape BuildShape(Vector3 scale) const override;
  Vector3 ShapeCentre() const override { return centre_; }

 private:
  Vector3 centre_;
  Vector3 size_ = Vector3::one;
};

}  // namespace eng
