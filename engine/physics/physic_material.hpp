#pragma once
// Surface values of a collider: friction and bounciness, each combined by averaging the two sides of a contact.
#include "engine/core/object.hpp"

namespace eng {

class PhysicMaterial : public Object {
 public:
  PhysicMaterial() = default;
  explicit PhysicMaterial(String name) : Object(std::move(name)) {}

  // Values used for a collider without a material.
  static constexpr float kDefaultFriction = 0.6f;
  static constexpr float kDefaultBounciness = 0.0f;

  float friction = kDefaultFriction;
  float bounciness = kDefaultBounciness;
};

}  // namespace eng
