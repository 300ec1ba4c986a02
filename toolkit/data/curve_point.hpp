#pragma once
// PntData: a point of a rounded curve, held by value.
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace Velmor {

class PntData {
 public:
  eng::Vector3 p;
  // A face starts here and runs to the next point; false marks a closing copy.
  bool isFc;
  // Texture coordinate along the curve.
  float uv;
  // Cut lengths toward the previous and the next point.
  eng::Vector2 r;

  PntData(eng::Vector3 p_, bool isFc_, float uv_, eng::Vector2 r_) : p(p_), isFc(isFc_), uv(uv_), r(r_) {}
};

}  // namespace Velmor
