/*
 * Chooses a black or white outline by comparing luminances and sets it again each late frame, so
 * changes of the text's colour are followed. The text and the outline must sit on the same object.
 */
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

eng::Color EdgeFor(eng::Color c, eng::Color preferred) {
  const eng::Color other = preferred == eng::Color::white ? eng::Color::black : eng::Color::white;
  // The fallback needs no check: under 3 against white means a luminance above 0.3, hence over
  // 0.35 / 0.05 = 7 against black, and likewise the other way round.
  return ContrastRatio(c, preferred) >= 3.0f ? preferred : other;
}

void ReadableEdge::OnLateFrame() {
  const auto text = GetComponent<eng::Text>();
  const auto outline = GetComponent<eng::Outline>();
  if (text.Present() && outline.Present()) outline->effectColor = EdgeFor(text->GetColor(), preferred);
}

void AddReadableEdge(const eng::Ref<eng::SceneObject>& go, float width, eng::Color preferred) {
  go->AddComponent<eng::Outline>()->effectDistance = {width, -width};
  go->AddComponent<ReadableEdge>()->preferred = preferred;
}

void AddEdgeOverScene(const eng::Ref<eng::SceneObject>& go) {
  // The text must already be there with its final size: 16 gives 1, 30 gives 1.5.
  const float width = std::clamp(0.05f * static_cast<float>(go->GetComponent<eng::Text>()->FontSize()), 1.0f, 2.0f);
  AddReadableEdge(go, width, eng::Color::black);
}
