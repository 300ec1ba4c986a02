#pragma once
// ExtGo, colour and text of whatever component carries them. Colour: the first present of UI image, UI text,
// text mesh and 3D text component; text: the first present of UI text, text mesh and 3D text component.
// Without one, reads give the fallback and writes do nothing.
#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/scene/ext_go_receiver.hpp"
#include "toolkit/values/colour_operations.hpp"

namespace Velmor::ExtGo {

namespace detail {
// Calls f on the first present component of the kinds in order; false when there is none.
template <class F, class Getter, class... Getters>
bool OnFirstPresent(const Receiver& a, F&& f, Getter getter, Getters... rest) {
  if (const auto c = getter(a, GcTp::Get); c.Present()) {
    f(*c);
    return true;
  }
  if constexpr (sizeof...(rest) > 0) return OnFirstPresent(a, f, rest...);
  else return false;
}
template <class F>
bool OnColour(const Receiver& a, F&& f) {
  return OnFirstPresent(a, f, Img, Txt, Tm, Tmp);
}
template <class F>
bool OnText(const Receiver& a, F&& f) {
  return OnFirstPresent(a, f, Txt, Tm, Tmp);
}
}  // namespace detail

inline eng::Color GetCol(const Receiver& a, eng::Color col = eng::Color(0, 0, 0, 0)) {
  detail::OnColour(a, [&](const auto& c) { col = c.GetColor(); });
  return col;
}
inline void SetCol(const Receiver& a, eng::Color col) {
  detail::OnColour(a, [&](auto& c) { c.SetColor(col); });
}
inline void ColA(const Receiver& a, float alpha) {
  detail::OnColour(a, [&](auto& c) { c.SetColor(ExtC::A(c.GetColor(), alpha)); });
}

inline eng::String GetText(const Receiver& a, eng::String text = eng::String()) {
  detail::OnText(a, [&](const auto& c) { text = c.GetText(); });
  return text;
}
inline void SetText(const Receiver& a, const eng::String& text) {
  detail::OnText(a, [&](auto& c) { c.SetText(text); });
}

}  // namespace Velmor::ExtGo
