/*
 * Reads the enum value as row times three plus column: MiddleRight is 5, which gives 1 across and
 * 0.5 up.
 */
#include "engine/ui/text_anchor.hpp"

namespace eng {

float AnchorX(TextAnchor anchor) noexcept { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
float AnchorY(TextAnchor anchor) noexcept { return 1.0f - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace eng
