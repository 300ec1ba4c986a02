/*
 * Applies a skin's colours and fonts to the UI component on the same object. OnCreate and, in the
 * editor, OnFrame call the virtual OnSkinUI, which looks up one colour and one font and sets those
 * that its type asks for.
 */
#include "game/hud/flexible_ui.hpp"

#include "engine/core/platform.hpp"
#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/values/colour_operations.hpp"

namespace {

// Entry idx of lis, entry 0 when idx is outside it; null for an empty list.
template <class T>
const T* Entry(const std::vector<T>& lis, int idx) {
  // The null tells callers to leave the component as it is.
  if (lis.empty()) return nullptr;
  // For three entries, index 2 gives the third, while 3 and -1 both give the first.
  return &lis[idx >= 0 && static_cast<std::size_t>(idx) < lis.size() ? static_cast<std::size_t>(idx) : 0];
}

}  // namespace

void FlexibleUI::OnCreate() { OnSkinUI(); }

void FlexibleUI::OnFrame() {
  if (eng::Platform::IsEditor()) OnSkinUI();
}

void FlexibleUIType::OnSkinUI() {
  namespace ExtGo = Velmor::ExtGo;
  if (!skinData->IsMbUdate) return;
  const eng::Color* c = Entry(skinData->colors, colorIdx);
  const eng::Ref<eng::Font>* f = Entry(skinData->fonts, fontIdx);
  const auto textColour = [&] {
    const auto txt = ExtGo::Txt(go());
    // With isAplha set, text at alpha 0.3 stays at 0.3 whatever the skin colour's alpha.
    if (c && txt.Present()) txt->SetColor(isAplha ? Velmor::ExtC::A(*c, txt->GetColor().a) : *c);
  };
  const auto textFont = [&] {
    const auto txt = ExtGo::Txt(go());
    if (f && txt.Present()) txt->SetFont(*f);
  };
  switch (type) {
    case UIType::Image:
      if (const auto img = ExtGo::Img(go()); c && img.Present()) img->SetColor(*c);
      break;
    case UIType::Text:
      textColour();
      textFont();
      break;
    case UIType::Shadow:
      if (const auto shadow = ExtGo::Shadow(go()); c && shadow.Present()) shadow->effectColor = *c;
      break;
    case UIType::TextColor:
      textColour();
      break;
    case UIType::TextFont:
      textFont();
      break;
  }
}
