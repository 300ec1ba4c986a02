/*
 * Centres the largest portrait rectangle in a window and turns window points into that rectangle's
 * pixels.
 */
#include "engine/input/view_box.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/input/input.hpp"

namespace eng {

ViewBox FitView(int windowWidth, int windowHeight) noexcept {
  const std::int64_t w = std::max(windowWidth, 1);
  const std::int64_t h = std::max(windowHeight, 1);
  ViewBox box;
  // Cross-multiplying compares the aspects without division. A 1920 x 1080 window gives 1843200 >
  // 583200, so height limits the box: 607 x 1080 at x = 656.
  if (w * viewAspectHeight > h * viewAspectWidth) {
    box.height = static_cast<int>(h);
    box.width = static_cast<int>(std::max<std::int64_t>(1, h * viewAspectWidth / viewAspectHeight));
  } else {
    box.width = static_cast<int>(w);
    box.height = static_cast<int>(std::max<std::int64_t>(1, w * viewAspectHeight / viewAspectWidth));
  }
  box.x = static_cast<int>((w - box.width) / 2);
  box.y = static_cast<int>((h - box.height) / 2);
  return box;
}

Vector2 WindowView::ToScreen(Vector2 windowPoint) const noexcept {
  // The flip to y up comes first because box.y counts from the bottom edge.
  const Vector2 window = WindowToScreenPoint(windowPoint, windowHeight);
  return {(window.x - static_cast<float>(box.x)) * pixelsPerUnit, (window.y - static_cast<float>(box.y)) * pixelsPerUnit};
}

}  // namespace eng
