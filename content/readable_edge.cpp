#include "content/readable_edge.hpp"

#include <algorithm>

#include "engine/ui/outline.hpp"

float RelativeLuminance(eng::Color c) {
  const eng::Color l = c.linear();
  return 0.2126f * l.r + 0.7152f * l.g + 0.0722f * l.b;
}

float ContrastRatio(eng::Color a, eng::Color b) {
  const float la = RelativeLuminance(a);
  const float lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

eng::Color EdgeFor(eng::Color c) {
  const eng::Color black(0, 0, 0, 1);
  const eng::Color white(1, 1, 1, 1);
  return ContrastRatio(c, white) >= 3.0f ? white : black;
}

void ReadableEdge::OnLateFrame() {
  const auto text = GetComponent<eng::Text>();
  const auto outline = GetComponent<eng::Outline>();
  if (text.Present() && outline.Present()) outline->effectColor = EdgeFor(text->GetColor());
}
