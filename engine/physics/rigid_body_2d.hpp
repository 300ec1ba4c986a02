#pragma once
// A 2D rigid body, as data: nothing simulates it.
#include "engine/core/component.hpp"
#include "engine/math/vector2.hpp"

namespace eng {

class RigidBody2D : public Component {
 public:
  float mass = 1.0f;
  float gravityScale = 1.0f;
  bool isKinematic = false;
  Vector2 velocity;
  // Degrees per second.
  float angularVelocity = 0.0f;
};

}  // namespace eng
