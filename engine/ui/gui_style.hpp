#pragma once
// Look of immediate-mode GUI elements: font and size (0 = 14), text colour, background texture (stretched over
// the element's rectangle), word wrap, alignment, colour tags, and an offset of the content.
#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/texture2d.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text_anchor.hpp"
#include "engine/ui/text_layout.hpp"

namespace eng {

struct GuiContent {
  GuiContent() = default;
  GuiContent(String text_) : text(std::move(text_)) {}  // NOLINT: a text is a content
  GuiContent(const char16_t* text_) : text(text_) {}     // NOLINT
  String text;
};

struct GuiStyleState {
  Ref<Texture2D> background;  // null: none
  Color textColor = Color::black;
};

class GuiStyle {
 public:
  Ref<Font> font;  // null: the default font
  int fontSize = 0;
  GuiStyleState normal;
  bool wordWrap = false;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Vector2 contentOffset;

  // Size of the content on one line per explicit line break (word wrap not applied).
  Vector2 CalcSize(const GuiContent& content) const;
  // Height of the content in the given width, wrapped when word wrap is set.
  float CalcHeight(const GuiContent& content, float width) const;

  TextSettings Settings() const;
};

}  // namespace eng
