/*
 * Turns pointer presses into hue, saturation, value and alpha, and repaints the gradients and the
 * swatch from them. Setup finds the parts, paints the textures and derives the state from a given
 * colour. After that OnFrame calls one handler through a member pointer, either idle or one of the
 * three drags. A hue change goes through applyH, which rewrites the square's pure-hue corner, and
 * then through applySv, which blends the four corners into the picked colour. An alpha drag skips
 * the blend and changes only the swatch's alpha.
 */
#include "game/color_picker.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/rect.hpp"
#include "engine/math/scalar.hpp"
#include "engine/render/sprite.hpp"
#include "toolkit/scene/ext_go_children.hpp"
#include "toolkit/scene/ext_go_colour_text.hpp"
#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/scene/ext_go_transforms.hpp"
#include "toolkit/values/colour_factories.hpp"
#include "toolkit/values/colour_operations.hpp"
#include "toolkit/values/scalar_ranges.hpp"

namespace {

namespace ExtGo = Velmor::ExtGo;
using eng::Mathf;
using eng::Vector2;

// A texture of w by h pixels with its sprite cut to rect, on the image of go.
eng::Ref<eng::Texture2D> Gradient(const eng::Ref<eng::SceneObject>& go, int w, int h, eng::Rect rect) {
  auto tex = eng::MakeRef<eng::Texture2D>(w, h);
  ExtGo::Img(go)->SetSprite(eng::Sprite::Create(tex, rect, {0.5f, 0.5f}));
  return tex;
}

// v clamped into [lo, hi], NaN to lo.
float ClampAxis(float v, float lo, float hi) { return std::isnan(v) ? lo : Mathf::Clamp(v, lo, hi); }

// The knob at (x, y) in its area, z 0.
void Place(const eng::Ref<eng::SceneObject>& knob, float x, float y) { ExtGo::Tlp(knob, x, y, 0); }

}  // namespace

void ColorPicker::Color(eng::Color value) {
  // Makes the applySv inside Setup show the given colour itself rather than a blend rebuilt from
  // its hue, saturation and value. That call clears the flag again.
  isSet = true;
  Setup(value);
}

bool ColorPicker::GetLocalMouse(const eng::Ref<eng::SceneObject>& go, Vector2& result) {
  const eng::Vector3 p = ExtGo::TfInvPnt(go, Mp());
  const eng::Rect r = ExtGo::Rt(go)->GetRect();
  result = {ClampAxis(p.x, r.xMin(), r.xMax()), ClampAxis(p.y, r.yMin(), r.yMax())};
  return r.Contains({p.x, p.y});
}

Vector2 ColorPicker::GetWidgetSize(const eng::Ref<eng::SceneObject>& go) { return ExtGo::Rt(go)->GetRect().size(); }

// For (1, 0.5, 0) the spread is 1 and red leads, so hue is 0.5, with saturation and value both 1.
// When red leads and blue exceeds green the quotient is negative, and the wrap turns -0.5 into
// 5.5.
void ColorPicker::RGBToHSV(eng::Color c, float& hue, float& saturation, float& value) {
  const float mx = std::max({c.r, c.g, c.b});
  const float mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  // A grey has no spread, so its hue is set to 0 instead of dividing by zero.
  if (d == 0) hue = 0;
  else if (c.r == mx) hue = Velmor::M::Rep_((c.g - c.b) / d, 6.0f);
  else if (c.g == mx) hue = (c.b - c.r) / d + 2;
  else hue = (c.r - c.g) / d + 4;
  saturation = mx == 0 ? 0 : d / mx;
  value = mx;
}

void ColorPicker::OnCreate() { Color(color); }

void ColorPicker::OnFrame() { (this->*update)(); }

void ColorPicker::Setup(eng::Color inputColor) {
  s = State{};
  s.inputColor = inputColor;
  const auto part = [this](std::u16string_view path) { return ExtGo::FndGo(go(), path); };
  s.dataGo = part(u"Data");
  s.satValGo = part(u"Data/SaturationValue");
  s.satValKnobGo = part(u"Data/SaturationValue/Knob");
  s.hueGo = part(u"Data/Hue");
  s.hueKnob = part(u"Data/Hue/Knob");
  s.alphaGo = part(u"Data/Alpha");
  s.alphaKnobGo = part(u"Data/Alpha/Knob");
  s.resultGo = part(u"Result/Result");

  s.hueCols = {eng::Color(1, 0, 0, 1), eng::Color(1, 0.92156863f, 0.015686275f, 1), eng::Color(0, 1, 0, 1),
               eng::Color(0, 1, 1, 1), eng::Color(0, 0, 1, 1), eng::Color(1, 0, 1, 1)};
  const eng::Color alphaCols[2] = {eng::Color(1, 1, 1, 0), eng::Color(1, 1, 1, 1)};
  // Indexed as 2 * y + x: both lower corners are black, the upper left is white and the upper
  // right is the pure hue that applyH replaces.
  s.satValCols = {eng::Color(0, 0, 0, 1), eng::Color(0, 0, 0, 1), eng::Color(1, 1, 1, 1), s.hueCols[0]};

  // The sprites run from the centre of the first pixel to the centre of the last.
  const auto hueTex = Gradient(s.hueGo, 1, 7, {0, 0.5f, 1, 6});
  // Seven rows for six colours: i % 6 repeats red in the top row, which closes the hue circle.
  for (int i = 0; i < 7; ++i) hueTex->SetPixel(0, i, s.hueCols[static_cast<std::size_t>(i % 6)]);
  hueTex->Apply();
  const auto alphaTex = Gradient(s.alphaGo, 2, 1, {0.5f, 0, 1, 1});
  for (int i = 0; i < 2; ++i) alphaTex->SetPixel(i, 0, alphaCols[i]);
  alphaTex->Apply();
  s.satValTex = Gradient(s.satValGo, 2, 2, {0.5f, 0.5f, 1, 1});
  resetSatValTexAct();

  s.hueSz = GetWidgetSize(s.hueGo);
  s.alphaSz = GetWidgetSize(s.alphaGo);
  s.satValSz = GetWidgetSize(s.satValGo);

  s.alpha = inputColor.a;
  RGBToHSV(inputColor, s.hue, s.saturation, s.value);
  // This must come before applySv, which blends with the corner written here.
  applyH();
  applySv();

  Place(s.satValKnobGo, s.saturation * s.satValSz.x, s.value * s.satValSz.y);
  Place(s.hueKnob, ExtGo::Tlp(s.hueKnob).x, s.hue / 6 * s.hueSz.y);
  Place(s.alphaKnobGo, s.alpha * s.alphaSz.x, ExtGo::Tlp(s.alphaKnobGo).y);
  update = &ColorPicker::idle;
}

void ColorPicker::resetSatValTexAct() {
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) s.satValTex->SetPixel(x, y, s.satValCols[static_cast<std::size_t>(2 * y + x)]);
  s.satValTex->Apply();
}

void ColorPicker::applyH() {
  // A drag to the very top gives hue 6. The clamp then holds i at 5 with a fraction of 1, and (i +
  // 1) % 6 makes the blend end on red.
  const int i = Mathf::Clamp(static_cast<int>(s.hue), 0, 5);
  s.satValCols[3] = Velmor::C::Lerp(s.hueCols[static_cast<std::size_t>(i)],
                                    s.hueCols[static_cast<std::size_t>((i + 1) % 6)], s.hue - static_cast<float>(i));
  resetSatValTexAct();
}

void ColorPicker::applySv() {
  const float sat = s.saturation, val = s.value;
  const auto& c = s.satValCols;
  // The four weights add up to 1. At saturation 0.5 and value 1 the result is half white and half
  // pure hue.
  const eng::Color blend = c[0] * ((1 - sat) * (1 - val)) + c[1] * (sat * (1 - val)) + c[2] * ((1 - sat) * val) +
                      c[3] * (sat * val);
  const eng::Color result = isSet ? s.inputColor : Velmor::ExtC::A(blend, s.alpha);
  isSet = false;
  ExtGo::Img(s.resultGo)->SetColor(result);
  color = result;
}

void ColorPicker::idle() {
  if (!IsMbD()) return;
  Vector2 p;
  // The swatch is tested first so that it still responds while the data part is hidden. The check
  // after it keeps hidden areas from starting a drag.
  if (GetLocalMouse(s.resultGo, p)) {
    s.dataGo->SetActive(!s.dataGo->ActiveSelf());
    return;
  }
  if (!s.dataGo->ActiveSelf()) return;
  // The drag handler first runs on the next OnFrame, because this frame's call is already under
  // way.
  if (GetLocalMouse(s.hueGo, p)) update = &ColorPicker::dragH;
  else if (GetLocalMouse(s.satValGo, p)) update = &ColorPicker::dragSv;
  else if (GetLocalMouse(s.alphaGo, p)) update = &ColorPicker::dragA;
}

Vector2 ColorPicker::DragPoint(const eng::Ref<eng::SceneObject>& go) {
  Vector2 p;
  GetLocalMouse(go, p);
  // The release frame still counts: the caller applies the returned point even though the handler
  // is already idle again.
  if (IsMbU()) update = &ColorPicker::idle;
  return p;
}

// The drags: a fraction of an area of size 0 is 0.
void ColorPicker::dragH() {
  const Vector2 p = DragPoint(s.hueGo);
  // On a bar 120 high, a pointer at 40 gives a third of 6, which is hue 2, green.
  s.hue = Mathf::InverseLerp(0, s.hueSz.y, p.y) * 6;
  applyH();
  applySv();
  Place(s.hueKnob, ExtGo::Tlp(s.hueKnob).x, p.y);
}

void ColorPicker::dragSv() {
  const Vector2 p = DragPoint(s.satValGo);
  s.saturation = Mathf::InverseLerp(0, s.satValSz.x, p.x);
  s.value = Mathf::InverseLerp(0, s.satValSz.y, p.y);
  applySv();
  Place(s.satValKnobGo, p.x, p.y);
}

void ColorPicker::dragA() {
  const Vector2 p = DragPoint(s.alphaGo);
  s.alpha = Mathf::InverseLerp(0, s.alphaSz.x, p.x);
  const auto swatch = ExtGo::Img(s.resultGo);
  // Starts from the swatch's present colour, so a colour set from outside keeps its exact red,
  // green and blue. applySv would replace them with the blend.
  swatch->SetColor(Velmor::ExtC::A(swatch->GetColor(), s.alpha));
  color = swatch->GetColor();
  Place(s.alphaKnobGo, p.x, ExtGo::Tlp(s.alphaKnobGo).y);
}
