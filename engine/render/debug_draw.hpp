#pragma once
// Debug lines and rays: kept for duration seconds of scaled time (0: this frame only), drawn by the backend
// only when the platform runs as the editor.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

struct DebugLine {
  Vector3 start;
  Vector3 end;
  Color color;
  bool depthTest = true;
  float expires = 0.0f;  // scaled time after which the line goes
};

class DebugDraw {
 public:
  static void Line(Vector3 start, Vector3 end, Color color = Color::white, float duration = 0.0f,
                   bool depthTest = true);
  // From start along direction (its length is the ray's).
  static void Ray(Vector3 start, Vector3 direction, Color color = Color::white, float duration = 0.0f,
                  bool depthTest = true);
  static const std::vector<DebugLine>& Lines();
  // Drops the lines whose time is up (after a frame is drawn).
  static void Expire(float now);
  static void Clear();
};

}  // namespace eng
