/*
 * Records the local pose of each transform on the way from a collider up to its body, and later
 * tells whether that path still holds the same values.
 */
#include "engine/physics/local_pose_chain.hpp"

#include "engine/core/transform.hpp"

namespace eng {

void LocalPoseChain::Record(const Transform& collider, const Transform& body) {
  poses_.clear();
  for (const Transform* t = &collider; t != &body; t = t->ParentRaw())
    poses_.push_back({t->LocalPosition(), t->LocalRotation(), t->LocalScale()});
}

bool LocalPoseChain::Matches(const Transform& collider, const Transform& body) const noexcept {
  std::size_t i = 0;
  for (const Transform* t = &collider; t != &body; t = t->ParentRaw(), ++i) {
    if (i == poses_.size()) return false;
    const Pose& pose = poses_[i];
    if (!Vector3::ExactlyEqual(t->LocalPosition(), pose.position) ||
        !Quaternion::ExactlyEqual(t->LocalRotation(), pose.rotation) ||
        !Vector3::ExactlyEqual(t->LocalScale(), pose.scale))
      return false;
  }
  // A path shorter than the recorded one is a mismatch too. When collider and body share one
  // transform, both sides are empty and match.
  return i == poses_.size();
}

}  // namespace eng
