#pragma once
// Where text sits in its box, or which point of a 3D text is at its object's origin.
namespace eng {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0, 0.5 or 1 across (left to right) and up (bottom to top).
float AnchorX(TextAnchor anchor) noexcept;
float AnchorY(TextAnchor anchor) noexcept;

}  // namespace eng
