/*
 * Recomputes the rectangle's scale and position in every late frame from the current screen size
 * and canvas scale, so a resize needs no separate handling.
 */
#include "game/corner_clearance.hpp"

#include <algorithm>

#include "engine/core/platform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/settings_panel.hpp"

void CornerClearance::OnLateFrame() {
  const auto canvas = GetComponentInParent<eng::Canvas>();
  const auto rect = GetComponent<eng::RectTransform>();
  if (!canvas.Present() || !rect.Present()) return;
  // In canvas units.
  const float scale = canvas->ScaleFactor();
  const float width = static_cast<float>(eng::Platform::ScreenWidth()) / scale;
  const float height = static_cast<float>(eng::Platform::ScreenHeight()) / scale;
  const float corner = Gs::cornerSize / scale;
  const float bottom = height > corner ? corner : 0;
  const float room = height - bottom;
  const eng::Vector2 size = rect->Size();
  // With margin 20, ample width and a room of 180, a rectangle 200 high gets 180 / 240 = 0.75. Its
  // scaled height of 150 is then what gets centred.
  const float fit = std::min({1.0f, room / (size.y + 2 * margin), width / (size.x + 2 * margin)});
  Tls({fit, fit, 1});
  rect->SetAnchoredPosition({0, bottom + (room - size.y * fit) / 2});
}
