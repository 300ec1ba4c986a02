#pragma once
// The immediate-mode GUI, drawn into the overlay during the GUI pass. Rectangles are pixels with the origin at
// the top left and y down. Everything drawn is tinted by the GUI colour and mapped by the GUI matrix; both are
// reset at the start of every pass.
#include "engine/math/matrix4x4.hpp"
#include "engine/ui/gui_style.hpp"

namespace eng {

class Gui {
 public:
  static void Label(const Rect& rect, const GuiContent& content, const GuiStyle& style);
  static void Label(const Rect& rect, const GuiContent& content);
  // A label on a background: the default box has a dark translucent background and centred light text.
  static void Box(const Rect& rect, const GuiContent& content, const GuiStyle& style);
  static void Box(const Rect& rect, const GuiContent& content);
  // The texture stretched over rect; nothing for a null texture.
  static void DrawTexture(const Rect& rect, const Ref<Texture2D>& texture);

  static Color GetColor() noexcept;
  static void SetColor(Color color) noexcept;
  static const Matrix4x4& GetMatrix() noexcept;
  static void SetMatrix(const Matrix4x4& matrix) noexcept;
  // Turns what follows by angle degrees (clockwise on screen) about a GUI point.
  static void RotateAroundPivot(float angle, Vector2 pivot);

  static const GuiStyle& DefaultLabelStyle();
  static const GuiStyle& DefaultBoxStyle();

  // Start of a GUI pass: colour white, identity matrix, layout from the top left.
  static void BeginPass();
};

// Elements placed one below the other from the top left of the screen.
class GuiLayout {
 public:
  // Takes its content's size; with word wrap, the screen's width and the wrapped height.
  static void Label(const GuiContent& content, const GuiStyle& style);
  static void Label(const GuiContent& content);
};

}  // namespace eng
