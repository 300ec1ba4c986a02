#pragma once
// The local poses of the transforms from a collider's up to its body's (the body's own left out): what places
// the collider's shape in the body's compound. They are compared as they were set, so that the rounding of
// world values far from the origin never reads as a move.
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

class Transform;

class LocalPoseChain {
 public:
  // body: the collider's own transform or one of its ancestors.
  void Record(const Transform& collider, const Transform& body);
  // Whether the transforms from collider up to body are those recorded, with the same local values.
  bool Matches(const Transform& collider, const Transform& body) const noexcept;

 private:
  struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  std::vector<Pose> poses_;
};

}  // namespace eng
