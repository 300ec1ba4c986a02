#pragma once
// A colour picker with alpha in HSV: a saturation-value square, a hue bar (hue grows upward), an alpha bar (alpha
// grows to the right) and a result swatch, found under the picker by the paths "Data/SaturationValue",
// "Data/Hue", "Data/Alpha" (each with a "Knob" child) and "Result/Result". Each area's rectangle starts at its
// local origin. A press on the swatch shows or hides "Data"; a press on an area drags it until the button goes
// up, the pointer clamped to the area. The gradients are textures of a few pixels painted here and smoothed by
// the texture filter.
#include <array>

#include "engine/core/scene_object.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/texture2d.hpp"
#include "toolkit/scene/mb.hpp"

class ColorPicker : public Mb {
 public:
  // The picked colour. Setting it shows it unchanged and places the knobs at its hue, saturation, value and
  // alpha.
  eng::Color Color() const { return color; }
  void Color(eng::Color value);

  // The pointer in go's rectangle, each axis clamped to the rectangle (NaN to its lower edge); true when the
  // unclamped point lies inside.
  static bool GetLocalMouse(const eng::Ref<eng::SceneObject>& go, eng::Vector2& result);
  static eng::Vector2 GetWidgetSize(const eng::Ref<eng::SceneObject>& go);
  // Hue in sextants [0, 6) (red 0, yellow 1, green 2, ...), saturation and value in [0, 1]; alpha ignored.
  static void RGBToHSV(eng::Color c, float& hue, float& saturation, float& value);

  void OnCreate() override;
  void OnFrame() override;

 private:
  // What one Setup builds: the colour given, the HSV and alpha, the gradients and the parts.
  struct State {
    eng::Color inputColor;
    float hue = 0, saturation = 0, value = 0, alpha = 1;
    std::array<eng::Color, 6> hueCols;
    std::array<eng::Color, 4> satValCols;
    eng::Ref<eng::Texture2D> satValTex;
    eng::Vector2 hueSz, alphaSz, satValSz;
    eng::Ref<eng::SceneObject> dataGo, resultGo, hueGo, hueKnob, satValGo, satValKnobGo, alphaGo, alphaKnobGo;
  };
  using Handler = void (ColorPicker::*)();

  void Setup(eng::Color inputColor);
  void resetSatValTexAct();
  void applyH();
  void applySv();
  void idle();
  void dragH();
  void dragSv();
  void dragA();
  // The pointer in go's area when its button went up this frame: back to idle.
  eng::Vector2 DragPoint(const eng::Ref<eng::SceneObject>& go);

  eng::Color color = eng::Color::white;
  bool isSet = false;
  Handler update = &ColorPicker::idle;
  State s;
};
