#include "game/hud/readable_edge.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/outline.hpp"

namespace {

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(eng::Color c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ContrastRatio(eng::Color a, eng::Color b) {
  const float la = RelativeLuminance(a);
  const float lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

eng::Color EdgeFor(eng::Color c) {
  const eng::Color black(0, 0, 0, 1);
  const eng::Color white(1, 1, 1, 1);
  return ContrastRatio(c, black) >= ContrastRatio(c, white) ? black : white;
}

void ShadeText(const eng::Ref<eng::Text>& text) {
  if (!text.Present()) return;
  const auto outline = text->GetComponent<eng::Outline>();
  if (outline.Present()) outline->effectColor = EdgeFor(text->GetColor());
}
