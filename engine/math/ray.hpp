#pragma once
// A half-line: origin and a unit direction (normalised on construction and assignment).
#include "engine/math/vector3.hpp"

namespace eng {

struct Ray {
  constexpr Ray() = default;
  Ray(Vector3 origin, Vector3 direction) noexcept : origin_(origin), direction_(direction.normalized()) {}

  constexpr Vector3 origin() const noexcept { return origin_; }
  constexpr Vector3 direction() const noexcept { return direction_; }
  void SetOrigin(Vector3 o) noexcept { origin_ = o; }
  void SetDirection(Vector3 d) noexcept { direction_ = d.normalized(); }
  constexpr Vector3 GetPoint(float distance) const noexcept { return origin_ + direction_ * distance; }

 private:
  Vector3 origin_{};
  Vector3 direction_{0.0f, 0.0f, 1.0f};
};

}  // namespace eng
