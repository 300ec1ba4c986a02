/*
 * Fades the elements under an object together and offers scene-wide recolour and font tools. Alpha
 * records the elements with their alphas, and OnFrame multiplies those recorded alphas by the
 * shared alpha; until Alpha is called the lists are empty and the fade touches nothing. Color and
 * Font ignore these lists, search by element type instead, and save the open scenes.
 */
#include "game/hud/ui_change.hpp"

#include "engine/math/scalar.hpp"
#include "toolkit/scene/app_editor.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/scene/ext_go_components.hpp"
#include "toolkit/values/colour_operations.hpp"

namespace {

// The elements of kind T under go in place of lis, their alphas appended to alphas.
template <class T>
void Collect(const eng::Ref<eng::SceneObject>& go, std::vector<eng::Ref<T>>& lis, std::vector<float>& alphas) {
  lis = Velmor::ExtGo::Gca<T>(go);
  // Appends as many alphas as lis has elements, so Fade's index is always in range. For an
  // unchanged set of elements, collecting again in mid-fade leaves the unfaded alphas in front,
  // where Fade reads them.
  for (const auto& e : lis) alphas.push_back(e->GetColor().a);
}

// Scales the recorded alpha, not the current one, so repeated frames do not compound: 0.8 at alpha
// 0.5 stays at 0.4. Only the alpha is replaced, so a colour changed elsewhere survives.
template <class T>
void Fade(const std::vector<eng::Ref<T>>& lis, const std::vector<float>& alphas, float alpha) {
  for (std::size_t i = 0; i < lis.size(); ++i) lis[i]->SetColor(Velmor::ExtC::A(lis[i]->GetColor(), alphas[i] * alpha));
}

template <class T>
void Recolour(eng::Color from, eng::Color to) {
  for (const auto& e : Velmor::A::FOsOT<T>()) e->SetColor(e->GetColor() == from ? to : e->GetColor());
}

template <class T>
void Refont(const eng::Ref<eng::Font>& font) {
  for (const auto& e : Velmor::A::FOsOT<T>()) e->SetFont(font);
}

}  // namespace

void UIChange::Alpha() {
  Collect(go(), tmpLis, tmpALis);
  Collect(go(), tmLis, tmALis);
  Collect(go(), txtLis, txtALis);
  Collect(go(), imgLis, imgALis);
}

void UIChange::OnFrame() {
  // Written back to the field, so a value set outside the range does not linger there.
  alpha = eng::Mathf::Clamp01(alpha);
  Fade(tmpLis, tmpALis, alpha);
  Fade(tmLis, tmALis, alpha);
  Fade(txtLis, txtALis, alpha);
  Fade(imgLis, imgALis, alpha);
}

void UIChange::Color() {
  Recolour<eng::Text3D>(color, color2);
  Recolour<eng::TextMesh>(color, color2);
  Recolour<eng::Text>(color, color2);
  Recolour<eng::Image>(color, color2);
  // Saved last, once all four kinds are recoloured, so the scenes are stored with the complete
  // change.
  Velmor::A::SaveOpenScenes();
}

void UIChange::Font() {
  Refont<eng::Text3D>(tmpFont);
  Refont<eng::TextMesh>(font);
  Refont<eng::Text>(font);
  Velmor::A::SaveOpenScenes();
}
