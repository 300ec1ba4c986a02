/*
 * Turns a style into text settings, with 14 for a font size of zero or less, and measures content
 * with them, on unwrapped lines or in a given width.
 */
#include "engine/ui/gui_style.hpp"

namespace eng {

TextSettings GuiStyle::Settings() const {
  return TextSettings{font, fontSize > 0 ? fontSize : 14, normal.textColor, alignment, wordWrap, richText};
}

Vector2 GuiStyle::CalcSize(const GuiContent& content) const {
  TextSettings settings = Settings();
  settings.wordWrap = false;
  return MeasureText(content.text, settings);
}

float GuiStyle::CalcHeight(const GuiContent& content, float width) const {
  return MeasureText(content.text, Settings(), width).y;
}

}  // namespace eng
