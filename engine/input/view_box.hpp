#pragma once
// The game's portrait view inside a window of any shape: the largest rectangle of the game's aspect that fits,
// centred, with bars beside it on a wide window and above and below it on a narrow one.
#include "engine/math/vector2.hpp"

namespace eng {

inline constexpr int viewAspectWidth = 540;
inline constexpr int viewAspectHeight = 960;
// The smallest window: a view of 225 x 400, where the texts still read and a panel has room above a 200-unit corner.
inline constexpr int smallestViewWidth = 225;
inline constexpr int smallestViewHeight = 400;

struct ViewBox {
  int x = 0;  // from the window's left edge
  int y = 0;  // from the window's bottom edge
  int width = 0;
  int height = 0;

  bool operator==(const ViewBox&) const = default;
};

// At least 1 x 1 for any window of at least that size.
ViewBox FitView(int windowWidth, int windowHeight) noexcept;

// Maps window points to the view's screen: the box in the window's units and the view's size in pixels (they
// differ on a high-density display).
struct WindowView {
  int windowHeight = 0;
  ViewBox box;
  float pixelsPerUnit = 1.0f;

  // A window point (origin at the top left, y down) as a screen point of the view (origin at the lower left, y
  // up); points on the bars land outside the screen.
  Vector2 ToScreen(Vector2 windowPoint) const noexcept;
};

}  // namespace eng
