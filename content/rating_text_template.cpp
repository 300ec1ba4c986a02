/*
 * Registers a builder for a text block with one hidden child for each entry of the ratings table,
 * so a word is shown by activating its child.
 */
#include "content/rating_text_template.hpp"

#include "content/parts.hpp"
#include "content/readable_edge.hpp"
#include "engine/core/resources.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

struct Rating {
  const char16_t* word;
  eng::Color color;
};

// The order here becomes the child order, so reordering entries changes which index means which
// rating.
const Rating ratings[] = {
    {u"Good", {0.55f, 0.76f, 0.29f, 1}},
    {u"Great", {0.13f, 0.59f, 0.95f, 1}},
    {u"Perfect", {1.0f, 0.76f, 0.03f, 1}},
    {u"Full", {0.96f, 0.26f, 0.21f, 1}},
};

// Above the middle of the screen; each word fills the whole rectangle, with an edge that reads on any level.
eng::Ref<eng::SceneObject> BuildRatingText() {
  auto txt = Child(nullptr, u"RatingText");
  auto rect = txt->AddComponent<eng::RectTransform>();
  rect->SetSizeDelta({400, 90});
  rect->SetAnchoredPosition({0, 220});
  for (const auto& rating : ratings) {
    auto child = Child(txt, rating.word);
    auto childRect = child->AddComponent<eng::RectTransform>();
    childRect->SetAnchorMin({0, 0});
    childRect->SetAnchorMax({1, 1});
    // With the anchors on opposite corners the size is relative to the parent, so zero means the
    // full 400 by 90.
    childRect->SetSizeDelta({0, 0});
    auto text = child->AddComponent<eng::Text>();
    text->SetText(rating.word);
    text->SetFontSize(56);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    text->SetColor(rating.color);
    // Must follow SetFontSize, since the edge width is computed from it: 56 * 0.05 = 2.8, capped
    // at 2.
    AddEdgeOverScene(child);
    child->SetActive(false);
  }
  return txt;
}

}  // namespace

void RegisterRatingTextTemplate() { eng::Resources::AddTemplate(ratingTextPath, BuildRatingText); }
