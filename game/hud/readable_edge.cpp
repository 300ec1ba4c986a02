/*
 * Chooses a text's outline colour by contrast. ShadeText hands the text's colour to EdgeFor, which
 * compares its ContrastRatio against black and white, each ratio built on two relative luminances.
 * A missing text or outline is left alone.
 */
#include "game/hud/readable_edge.hpp"

#include <algorithm>

#include "engine/ui/outline.hpp"

// The weights hold for linear light, so the sRGB channels are converted first; alpha plays no
// part.
float RelativeLuminance(eng::Color c) {
  const eng::Color l = c.linear();
  return 0.2126f * l.r + 0.7152f * l.g + 0.0722f * l.b;
}

float ContrastRatio(eng::Color a, eng::Color b) {
  const float la = RelativeLuminance(a);
  const float lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A tie goes to black. Pure red has luminance 0.2126, so black gives 0.2626 / 0.05, about 5.3,
// white 1.05 / 0.2626, about 4.0, and black wins.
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
